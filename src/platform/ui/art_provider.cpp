#include "platform/ui/art_provider.h"

#include "platform/background.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {
namespace {

/// The drawings started ahead of their request, by name and height; each is handed to the first request for it.
struct Prepared {
    QMutex lock;
    QHash<QString, QFuture<QImage>> drawings;

    static QString keyOf(const QString& name, int height) { return name + u'@' + QString::number(height); }
};

Prepared& prepared()
{
    static Prepared kept;
    return kept;
}

} // namespace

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

void ArtProvider::prepare(const QString& name, int height)
{
    Prepared& kept = prepared();
    const QMutexLocker locked(&kept.lock);
    const QString key = Prepared::keyOf(name, height);
    if (!kept.drawings.contains(key))
        kept.drawings.insert(key, inBackground([name, height] { return draw(name, height); }));
}

QImage ArtProvider::requestImage(const QString& name, QSize* size, const QSize& requestedSize)
{
    QFuture<QImage> drawing;
    {
        Prepared& kept = prepared();
        const QMutexLocker locked(&kept.lock);
        drawing = kept.drawings.take(Prepared::keyOf(name, requestedSize.height()));
    }
    QImage image = drawing.isValid() ? drawing.result() : draw(name, requestedSize.height());
    *size = image.size();
    return image;
}

} // namespace ui
