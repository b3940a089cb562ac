#pragma once

#include <QQuickImageProvider>

namespace ui {

/// Draws "image://art/<name>" from the art folder. Asking `Image` to read an SVG file would first load every image
/// format that Qt has, which costs a sixth of the app's start.
class ArtProvider : public QQuickImageProvider {
public:
    ArtProvider();

    static QImage draw(const QString& name, int height);
    /// Starts drawing `name` at `height` on a thread of the pool, so that the first request for it takes that drawing,
    /// or waits for the rest of it, rather than drawing it on the GUI thread while a view is being built. A drawing
    /// already started and not yet requested is not started again.
    static void prepare(const QString& name, int height);
    /// The same at each of `heights`, for a drawing that a view shows at more than one size.
    static void prepare(const QString& name, const QList<int>& heights);
    QImage requestImage(const QString& name, QSize* size, const QSize& requestedSize) override;
};

} // namespace ui
