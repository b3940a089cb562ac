#include "lobby/home/road_picture.h"

#include "lobby/home/road_geometry.h"

#include <QPainter>
#include <QRandomGenerator>

namespace lobby {
namespace {

/// Where bronze, silver and gold begin, and where gold ends.
constexpr std::array<qreal, 4> zoneEdges = {1280, 1116, 876, 0};

QColor faded(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

} // namespace

RoadPicture::RoadPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setOpaquePainting(true);
    connect(this, &RoadPicture::lookChanged, this, [this] { update(); });
}

void RoadPicture::paint(QPainter* painter)
{
    paintZones(*painter);
    paintDecoration(*painter);
    paintRoad(*painter);
}

void RoadPicture::paintZones(QPainter& painter) const
{
    for (int group = 0; group + 1 < std::ssize(zoneEdges); ++group) {
        const QRectF zone(QPointF(0, zoneEdges.at(group + 1)), QPointF(width(), zoneEdges.at(group)));
        const QVariantList colours = _zones.value(group).toList();
        QLinearGradient gradient(zone.topLeft(), zone.bottomLeft());
        for (int stop = 0; stop < colours.size(); ++stop)
            gradient.setColorAt(stop / qreal(colours.size() - 1), colours[stop].value<QColor>());
        painter.fillRect(zone, gradient);
        if (group > 0)
            painter.fillRect(QRectF(0, zone.bottom(), width(), 1), faded(_metals.value(group).value<QColor>(), 0.3F));
    }
}

void RoadPicture::paintDecoration(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    if (_decoration >= 1) {
        // The same sky at every painting.
        QRandomGenerator scatter(road::topLevel);
        painter.setBrush(faded(_marking, 0.4F));
        for (int star = 0; star < 90; ++star)
            painter.drawEllipse(QPointF{scatter.bounded(width()), scatter.bounded(height())}, 1, 1);
    }
    if (_decoration >= 2) {
        QRadialGradient glow(width() / 2, 136, 130);
        glow.setStops({{0, faded(_trail, 0.25F)}, {1, faded(_trail, 0)}});
        painter.setBrush(glow);
        painter.drawEllipse(glow.center(), glow.radius(), glow.radius());
    }
}

void RoadPicture::paintRoad(QPainter& painter) const
{
    const auto stretch = QTransform::fromScale(width() / road::canvasWidth, 1);
    const auto pen = [](const QColor& colour, qreal thickness) {
        return QPen(colour, thickness, Qt::SolidLine, Qt::FlatCap);
    };
    QPen dashes = pen(_marking, 2);
    dashes.setDashPattern({3, 4});

    const QPainterPath whole = stretch.map(road::pathTo(road::topLevel));
    for (const QPen& each : {pen(_kerb, 32), pen(_bed, 29), dashes})
        painter.strokePath(whole, each);
    if (_reached > 0)
        painter.strokePath(stretch.map(road::pathTo(_reached)), pen(_trail, 4));
}

} // namespace lobby
