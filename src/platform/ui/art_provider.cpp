#include "platform/ui/art_provider.h"

#include "platform/background.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

namespace ui {
namespace {

/// The drawings started ahead of their request, the last ones of each name by height; each is handed to the first
/// request for it at that height. Those never asked for go once the next ones of their name start.
struct Prepared {
    QMutex lock;
    QHash<QString, QHash<int, QFuture<QImage>>> drawings;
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
    prepare(name, QList<int>{height});
}

void ArtProvider::prepare(const QString& name, const QList<int>& heights)
{
    Prepared& kept = prepared();
    const QMutexLocker locked(&kept.lock);
    QHash<int, QFuture<QImage>>& drawings = kept.drawings[name];
    if (drawings.size() == heights.size()
        && std::ranges::all_of(heights, [&](int each) { return drawings.contains(each); }))
        return;
    drawings.clear();
    for (const int height : heights)
        drawings.insert(height, inBackground([name, height] { return draw(name, height); }));
}

QImage ArtProvider::requestImage(const QString& name, QSize* size, const QSize& requestedSize)
{
    QFuture<QImage> drawing;
    {
        Prepared& kept = prepared();
        const QMutexLocker locked(&kept.lock);
        if (const auto found = kept.drawings.find(name); found != kept.drawings.end()) {
            drawing = found->take(requestedSize.height());
            if (found->isEmpty())
                kept.drawings.erase(found);
        }
    }
    QImage image = drawing.isValid() ? drawing.result() : draw(name, requestedSize.height());
    *size = image.size();
    return image;
}

} // namespace ui
