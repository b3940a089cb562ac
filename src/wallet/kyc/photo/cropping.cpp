#include "wallet/kyc/photo/cropping.h"

#include <QBuffer>
#include <QColorSpace>
#include <QPainter>

namespace wallet {
namespace {

constexpr qreal smallestSide = 0.1;
constexpr int jpegQuality = 50;
constexpr int previewSide = 1280;

/// Unlike `std::clamp`, this bears bounds that rounding has crossed.
qreal within(qreal value, qreal lowest, qreal highest)
{
    return std::max(lowest, std::min(value, highest));
}

} // namespace

QRectF dragged(QRectF region, Qt::Edges edges, QPointF distance)
{
    if (!edges) {
        region.moveTo(within(region.x() + distance.x(), 0, 1 - region.width()),
                      within(region.y() + distance.y(), 0, 1 - region.height()));
    }
    if (edges.testFlag(Qt::LeftEdge))
        region.setLeft(within(region.left() + distance.x(), 0, region.right() - smallestSide));
    if (edges.testFlag(Qt::RightEdge))
        region.setRight(within(region.right() + distance.x(), region.left() + smallestSide, 1));
    if (edges.testFlag(Qt::TopEdge))
        region.setTop(within(region.top() + distance.y(), 0, region.bottom() - smallestSide));
    if (edges.testFlag(Qt::BottomEdge))
        region.setBottom(within(region.bottom() + distance.y(), region.top() + smallestSide, 1));
    return region;
}

QImage cropOf(const QImage& picture, const QRectF& region)
{
    const QRectF pixels = QTransform::fromScale(picture.width(), picture.height()).mapRect(region);
    return picture.copy(pixels.toAlignedRect() & picture.rect());
}

QImage duplicateTexture(const QImage& picture)
{
    QImage copy(picture.size(), QImage::Format_RGB32);
    copy.fill(Qt::white);
    QPainter(&copy).drawImage(copy.rect(), picture);
    if (picture.colorSpace().isValid()) {
        copy.setColorSpace(picture.colorSpace());
        copy.convertToColorSpace(QColorSpace::SRgb);
    }
    return copy;
}

QString TextureToBase64String(const QImage& picture)
{
    QBuffer jpeg;
    if (!picture.save(&jpeg, "JPEG", jpegQuality))
        return {};
    return "data:image/jpeg;base64," + QString::fromLatin1(jpeg.data().toBase64());
}

QImage previewOf(const QImage& picture)
{
    const QSize size = picture.size().scaled(previewSide, previewSide, Qt::KeepAspectRatio).expandedTo({1, 1});
    if (size.width() >= picture.width() && size.height() >= picture.height())
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace wallet
