#include "platform/ui/art_provider.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {

ArtProvider::ArtProvider()
    : QQuickImageProvider(Image)
{
}

QImage ArtProvider::draw(const QString& name, int height)
{
    QSvgRenderer drawing(":/qt/qml/Vornik/Ui/ui/art/" + name + ".svg");
    if (!drawing.isValid())
        return {};
    const QSize natural = drawing.defaultSize();
    QImage image(height > 0 ? natural * (qreal(height) / natural.height()) : natural,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

QImage ArtProvider::requestImage(const QString& name, QSize* size, const QSize& requestedSize)
{
    QImage image = draw(name, requestedSize.height());
    *size = image.size();
    return image;
}

} // namespace ui
