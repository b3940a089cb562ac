#include "platform/ui/art_provider.h"

#include "platform/background.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace ui {
namespace {

/// The drawings started ahead of their request, the last one of each name with its height; each is handed to the first
/// request for it at that height. One of another height, never asked for, goes once the next one of its name starts.
struct Prepared {
    QMutex lock;
    QHash<QString, std::pair<int, QFuture<QImage>>> drawings;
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
    auto& [drawn, drawing] = kept.drawings[name];
    if (drawing.isValid() && drawn == height)
        return;
    drawn = height;
    drawing = inBackground([name, height] { return draw(name, height); });
}

QImage ArtProvider::requestImage(const QString& name, QSize* size, const QSize& requestedSize)
{
    QFuture<QImage> drawing;
    {
        Prepared& kept = prepared();
        const QMutexLocker locked(&kept.lock);
        if (const auto found = kept.drawings.constFind(name);
            found != kept.drawings.cend() && found->first == requestedSize.height()) {
            drawing = found->second;
            kept.drawings.erase(found);
        }
    }
    QImage image = drawing.isValid() ? drawing.result() : draw(name, requestedSize.height());
    *size = image.size();
    return image;
}

} // namespace ui
