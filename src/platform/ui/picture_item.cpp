#include "platform/ui/picture_item.h"

#include <QPainter>

namespace ui {

PictureItem::PictureItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PictureItem::addressChanged, this, &PictureItem::load);
    connect(this, &PictureItem::lookChanged, this, [this] { update(); });
}

void PictureItem::paint(QPainter* painter)
{
    const qreal density = std::max(painter->deviceTransform().m11(), 1.0);
    const QImage scaled = shown().isNull()
        ? QImage()
        : shown().scaled((size() * density).toSize(), _crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                         Qt::SmoothTransformation);
    if (scaled.isNull())
        return;

    QRectF area({}, QSizeF(scaled.size()) / density);
    area.moveCenter(boundingRect().center());
    QBrush brush(scaled);
    brush.setTransform(QTransform::fromTranslate(area.x(), area.y()).scale(1 / density, 1 / density));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(area & boundingRect(), _radius, _radius);
}

void PictureItem::setRemote(const QImage& image)
{
    _remote = image;
    emit lookChanged();
}

void PictureItem::load()
{
    _loading.release();
    setRemote({});
    if (PictureLoader::instance && !_address.isEmpty())
        _loading =
            PictureLoader::instance->DownloadAndSaveImage(_address, std::bind_front(&PictureItem::setRemote, this));
}

} // namespace ui
