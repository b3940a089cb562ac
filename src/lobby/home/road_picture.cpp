#include "lobby/home/road_picture.h"

#include "lobby/home/road_geometry.h"

#include <QFontMetricsF>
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

QColor colourIn(const QVariantList& colours, int index)
{
    return colours.value(index).value<QColor>();
}

QFont fontOf(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

RoadPicture::RoadPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setOpaquePainting(true);
    connect(this, &RoadPicture::lookChanged, this, [this] { update(); });
    connect(this, &QQuickItem::yChanged, this, [this] { update(); });
}

void RoadPicture::paint(QPainter* painter)
{
    painter->translate(0, -y());
    paintZones(*painter);
    paintDecoration(*painter);
    paintRoad(*painter);
    paintLevels(*painter);
}

void RoadPicture::setLevels(ui::ListBase* levels)
{
    auto* rows = dynamic_cast<ui::List<LevelNodeRow>*>(levels);
    if (_levels == rows)
        return;
    if (_levels)
        _levels->model()->disconnect(this);
    _levels = rows;
    if (_levels) {
        const auto repaint = [this] { update(); };
        QAbstractItemModel* model = _levels->model();
        connect(model, &QAbstractItemModel::dataChanged, this, repaint);
        connect(model, &QAbstractItemModel::modelReset, this, repaint);
        connect(model, &QAbstractItemModel::rowsInserted, this, repaint);
        connect(model, &QAbstractItemModel::rowsRemoved, this, repaint);
    }
    emit lookChanged();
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
            painter.drawEllipse(QPointF{scatter.bounded(width()), scatter.bounded(_length)}, 1, 1);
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

/// What a win or a loss pays at a level. A level that pays both has its two labels side by side, joined in the
/// middle with square corners.
struct RoadPicture::Label {
    QRectF area;
    bool win = false;
    QString amount;
    /// The edge at which the level's other label touches this one, or 0.
    Qt::Alignment joinedOn;
};

void RoadPicture::paintLevels(QPainter& painter) const
{
    const qreal stretch = width() / road::canvasWidth;
    const QFont number = fontOf(_family, 18, true);
    if (!_levels)
        return;
    for (const LevelNodeRow& each : _levels->rows()) {
        const QPointF canvas = road::centreOf(each.level);
        // A disc's badges and labels reach from 40 above its middle to 80 below.
        if (canvas.y() + 80 < y() || canvas.y() - 40 > y() + height())
            continue;
        const QPointF centre(std::round(canvas.x() * stretch), canvas.y());
        const int group = std::clamp(each.group, 0, 2);
        const bool lit = each.held > 0;
        const QColor metal = colourIn(_metals, group);

        // The stem down to the level's reward labels.
        if (each.paysWin || each.paysLoss)
            painter.fillRect(QRectF(centre.x() - 1, centre.y(), 2, 36), each.paysLoss ? _kerb : faded(_win, 0.45F));

        const qreal half = _labelWidth / 2;
        const qreal labelTop = centre.y() + 32;
        if (each.paysWin) {
            paintLabel(painter,
                       {.area = QRectF(centre.x() - (each.paysLoss ? _labelWidth : half), labelTop, _labelWidth, 48),
                        .win = true,
                        .amount = each.winReward,
                        .joinedOn = each.paysLoss ? Qt::AlignRight : Qt::Alignment()});
        }
        if (each.paysLoss) {
            paintLabel(painter,
                       {.area = QRectF(centre.x() - (each.paysWin ? 0 : half), labelTop, _labelWidth, 48),
                        .amount = each.loseReward,
                        .joinedOn = each.paysWin ? Qt::AlignLeft : Qt::Alignment()});
        }

        if (each.level == _reached) {
            painter.setPen(QPen(_trail, 2));
            painter.setBrush(_ground);
            painter.drawEllipse(centre, 32, 32);
        }

        QColor rim = metal;
        if (lit)
            rim = colourIn(_metalTops, group);
        else if (group == 2 && each.level > _reached)
            rim = _dullGold;
        if (lit) {
            QLinearGradient shine(centre - QPointF(0, 26), centre + QPointF(0, 26));
            shine.setColorAt(0, colourIn(_metalTops, group));
            shine.setColorAt(1, colourIn(_metalBottoms, group));
            painter.setBrush(shine);
        } else {
            painter.setBrush(colourIn(_metalTints, group));
        }
        painter.setPen(QPen(rim, 2));
        painter.drawEllipse(centre, 25, 25);

        painter.setFont(number);
        painter.setPen(lit ? _ink : metal);
        painter.drawText(QRectF(centre - QPointF(26, 26), QSizeF(52, 52)), Qt::AlignCenter,
                         QString::number(each.level));

        if (lit)
            paintBadge(painter, centre + QPointF(8, -32), "vpn_key", each.held, _light, _ink);
        if (each.used > 0)
            paintBadge(painter, centre + QPointF(8, 10), "check", each.used, _usedBadge, _light);
    }
}

void RoadPicture::paintLabel(QPainter& painter, const Label& label) const
{
    // The label's item is a touch high and its ground leaves a margin above and below.
    const QRectF ground = label.area.adjusted(0, 4, 0, -4);
    const QColor fill = label.win ? _winTint : _raised;
    const QColor edge = label.win ? faded(_win, 0.45F) : _kerb;
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(ground.adjusted(0.5, 0.5, -0.5, -0.5), _labelRadius - 0.5, _labelRadius - 0.5);
    if (label.joinedOn) {
        const bool onTheRight = label.joinedOn == Qt::AlignRight;
        const QRectF square(onTheRight ? ground.right() - _labelRadius : ground.left(), ground.top(), _labelRadius,
                            ground.height());
        painter.fillRect(square, fill);
        painter.fillRect(QRectF(square.left(), square.top(), square.width(), 1), edge);
        painter.fillRect(QRectF(square.left(), square.bottom() - 1, square.width(), 1), edge);
        if (!onTheRight)
            painter.fillRect(QRectF(square.left(), square.top(), 1, square.height()), edge);
    }

    const bool narrow = label.area.width() < 80;
    const QFont title = fontOf(_family, narrow ? 10 : 11, true);
    const QFont amount = fontOf(_family, narrow ? 12 : 14, true);
    const QStringList lines = rewardLabelText(label.win, label.amount).split(u'\n');
    if (lines.size() == 2) {
        painter.setPen(_muted);
        painter.setFont(title);
        painter.drawText(
            QRectF(label.area.left(), label.area.top() + 9, label.area.width(), QFontMetricsF(title).height()),
            Qt::AlignCenter, lines.first().trimmed());
        painter.setPen(_light);
        painter.setFont(amount);
        painter.drawText(
            QRectF(label.area.left(), label.area.top() + 22, label.area.width(), QFontMetricsF(amount).height()),
            Qt::AlignCenter, lines.last());
        return;
    }
    // One line, the win's amount or a label still without one, in the middle of the ground.
    const bool isAmount = !label.amount.isEmpty();
    painter.setPen(label.win ? _win : _muted);
    painter.setFont(isAmount ? amount : title);
    painter.drawText(ground, Qt::AlignCenter, lines.first());
}

void RoadPicture::paintBadge(QPainter& painter, QPointF topLeft, const QString& icon, int count, QColor fill,
                             QColor tone) const
{
    constexpr qreal height = 22;
    const QFont iconFont = fontOf(_iconFamily, 13, false);
    const QFont numberFont = fontOf(_family, 11, true);
    const QString text = QString::number(count);
    const QFontMetricsF numbers(numberFont);
    const qreal iconWidth = QFontMetricsF(iconFont).horizontalAdvance(icon);
    const qreal textWidth = numbers.horizontalAdvance(text);
    const qreal rowWidth = iconWidth + 2 + textWidth;
    const qreal rowHeight = numbers.height();
    const QRectF badge(topLeft, QSizeF(std::max(height, rowWidth + 12), height));

    painter.setPen(QPen(_ground, 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(badge.adjusted(1, 1, -1, -1), height / 2 - 1, height / 2 - 1);

    const QPointF row(badge.center().x() - rowWidth / 2, badge.center().y() - rowHeight / 2);
    painter.setPen(tone);
    painter.setFont(iconFont);
    painter.drawText(QRectF(row, QSizeF(iconWidth, rowHeight)), Qt::AlignCenter, icon);
    painter.setFont(numberFont);
    painter.drawText(QRectF(row + QPointF(iconWidth + 2, 0), QSizeF(textWidth, rowHeight)), Qt::AlignCenter, text);
}

} // namespace lobby
