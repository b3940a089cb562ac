/*
 * Paints a band of the road into an image on a worker thread and shows it as a texture. A change
 * to the look, place, size or pixel ratio goes through restyle, which marks the picture stale;
 * paintSoon then copies the look into a Look and starts the job, unless one is running or the item
 * cannot be shown yet. updatePaintNode takes the finished image, and the end of a job calls
 * paintSoon again for changes made meanwhile. Look paints from back to front, in the coordinates
 * of the whole road, and touches nothing of the item.
 */
#include "lobby/home/road_picture.h"

#include "lobby/home/road_geometry.h"
#include "platform/background.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGImageNode>

#include <latch>
#include <memory>
#include <utility>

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
    // An index past the end of the list gives an invalid colour rather than a failure.
    return colours.value(index).value<QColor>();
}

/// The threads that paint the road, a few of its own that stay. Each thread that draws text opens the fonts for
/// itself and keeps its own caches of their glyphs. The shared pool hands work to the thread that has waited longest,
/// so one sign-in after another had the road painted on each core's thread in turn, and each opened the fonts once
/// more and kept them: after a hundred sign-ins there were 17 copies of them, and the app was 10 MB larger.
QThreadPool& painters()
{
    // The application owns the pool and deletes it with itself. The QPointer then turns null, so a
    // later application in the same process gets a new pool instead of a dangling one.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(4);
        // A negative timeout keeps idle threads alive, and with them the fonts they have opened.
        pool->setExpiryTimeout(-1);
    }
    return *pool;
}

QFont fontOf(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    // Pixels rather than points, so that the text keeps its proportion to the discs and plates,
    // which are measured in the same units.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

void RoadPicture::prepare(const QString& family, const QString& iconFamily)
{
    static bool prepared = false;
    // Only the first call does the work; a later one returns at once, even with other families.
    if (std::exchange(prepared, true))
        return;
    // Each job holds its thread until every thread has one, so that no thread takes two.
    const int threads = painters().maxThreadCount();
    // Shared by the jobs because this function returns before they have run. The count must not
    // exceed the number of threads in the pool, or the jobs would wait for others that could never
    // start.
    auto started = std::make_shared<std::latch>(threads);
    for (int each = 0; each < threads; ++each) {
        painters().start([started, family, iconFamily] {
            started->arrive_and_wait();
            QImage picture(32, 32, QImage::Format_RGB32);
            QPainter painter(&picture);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            // The discs' numbers, the labels' titles and amounts, narrow and wide, and the badges.
            for (const QFont& font : {fontOf(family, 18, true), fontOf(family, 10, true), fontOf(family, 11, true),
                                      fontOf(family, 12, true), fontOf(family, 14, true)}) {
                // These sizes repeat the ones that paintLevels, paintLabel and paintBadge ask for.
                // A size changed there has to be changed here too, or its font is opened during a
                // real painting.
                painter.setFont(font);
                painter.drawText(QPointF(0, 20), "0123456789");
            }
            painter.setFont(fontOf(iconFamily, 13, false));
            painter.drawText(QPointF(0, 20), "check");
        });
    }
}

struct RoadPicture::Look {
    /// The band, in the road's own pixels.
    qreal top;
    qreal width;
    qreal height;
    qreal pixelRatio;
    int reached;
    qreal length;
    int decoration;
    QVariantList zones;
    QVariantList metals;
    QColor kerb;
    QColor bed;
    QColor marking;
    QColor trail;
    // A copy of the rows, so the list may change while the worker paints.
    std::vector<LevelNodeRow> rows;
    QVariantList metalTops;
    QVariantList metalBottoms;
    QVariantList metalTints;
    QColor dullGold;
    // Fills the whole picture first, and later the ring around the reached level and the rims of
    // the badges.
    QColor ground;
    QColor ink;
    QColor light;
    QColor win;
    QColor winTint;
    QColor raised;
    QColor muted;
    qreal labelWidth;
    qreal labelRadius;
    QColor usedBadge;
    QString family;
    QString iconFamily;

    QImage paint() const;

private:
    void paintZones(QPainter& painter) const;
    void paintDecoration(QPainter& painter) const;
    void paintRoad(QPainter& painter) const;
    void paintLevels(QPainter& painter) const;
    struct Label;
    void paintLabel(QPainter& painter, const Label& label) const;
    void paintBadge(QPainter& painter, QPointF topLeft, const QString& icon, int count, QColor fill, QColor tone) const;
};

RoadPicture::RoadPicture(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &RoadPicture::lookChanged, this, &RoadPicture::restyle);
    // The item's y becomes the top of the band, so a band that moves needs another picture, not
    // just another position.
    connect(this, &QQuickItem::yChanged, this, &RoadPicture::restyle);
    // A look that changed while the last painting was under way is painted next.
    connect(&_painted, &QFutureWatcherBase::finished, this, [this] {
        update();
        paintSoon();
    });
}

void RoadPicture::componentComplete()
{
    // The base class has to go first: paintSoon does nothing until isComponentComplete() is true.
    QQuickItem::componentComplete();
    paintSoon();
}

void RoadPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone is left to the yChanged connection, and a move along x changes nothing in the
    // picture.
    if (newGeometry.size() != oldGeometry.size())
        restyle();
}

void RoadPicture::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Another pixel ratio needs a new image. Becoming visible or entering a window changes nothing
    // in the look, so it only starts a painting that was held back.
    if (change == ItemDevicePixelRatioHasChanged)
        restyle();
    else if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        paintSoon();
}

void RoadPicture::restyle()
{
    // The mark stays set when paintSoon has to hold back, so many changes during one painting lead
    // to a single painting after it.
    _stale = true;
    paintSoon();
}

void RoadPicture::paintSoon()
{
    // A band out of sight, or one whose look is still being set, paints once it is shown.
    if (!_stale || _painting.isRunning() || !isComponentComplete() || !isVisible() || !window() || width() <= 0
        || height() <= 0)
        return;
    // Cleared before the look is copied, so that a later change marks the picture stale again.
    _stale = false;
    // The look is copied here, on the item's own thread; the job has only that copy and reads no
    // member of the item.
    _painting = inBackground([look = look()] { return look.paint(); }, painters());
    _painted.setFuture(_painting);
    // Tells updatePaintNode that there is a new image to fetch. It is set as the job starts, not
    // as it ends, so the next frame can wait for the picture instead of showing an empty band.
    _unshown = true;
    update();
}

RoadPicture::Look RoadPicture::look() const
{
    // Needs a window for the pixel ratio, which paintSoon has checked. When the list is unset or
    // already deleted, the band is painted without levels.
    return {.top = y(),
            .width = width(),
            .height = height(),
            .pixelRatio = window()->effectiveDevicePixelRatio(),
            .reached = _reached,
            .length = _length,
            .decoration = _decoration,
            .zones = _zones,
            .metals = _metals,
            .kerb = _kerb,
            .bed = _bed,
            .marking = _marking,
            .trail = _trail,
            .rows = _levels ? _levels->rows() : std::vector<LevelNodeRow>(),
            .metalTops = _metalTops,
            .metalBottoms = _metalBottoms,
            .metalTints = _metalTints,
            .dullGold = _dullGold,
            .ground = _ground,
            .ink = _ink,
            .light = _light,
            .win = _win,
            .winTint = _winTint,
            .raised = _raised,
            .muted = _muted,
            .labelWidth = _labelWidth,
            .labelRadius = _labelRadius,
            .usedBadge = _usedBadge,
            .family = _family,
            .iconFamily = _iconFamily};
}

QSGNode* RoadPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    // The cast holds because the only node this function ever returns is an image node.
    auto* node = static_cast<QSGImageNode*>(old);
    // Fetches each painting once; other frames keep the texture they have.
    if (std::exchange(_unshown, false)) {
        // Mostly done by now; whatever is left of it is waited for here.
        const QImage picture = _painting.result();
        if (!node) {
            node = window()->createImageNode();
            // The node deletes its texture when it gets a new one and when it is itself deleted,
            // so repainting does not pile textures up.
            node->setOwnsTexture(true);
        }
        node->setTexture(window()->createTextureFromImage(picture));
        node->setFiltering(QSGTexture::Linear);
    }
    // Set on each call, so that after a resize the old picture is stretched to the new size until
    // the next one is ready. Before the first painting there is no node and nothing is drawn.
    if (node)
        node->setRect(QRectF(0, 0, width(), height()));
    return node;
}

void RoadPicture::setLevels(ui::ListBase* levels)
{
    // A list of another row type gives null here and counts as no levels.
    auto* rows = dynamic_cast<ui::List<LevelNodeRow>*>(levels);
    if (_levels == rows)
        return;
    // Without this the old list would go on causing repaints after it was replaced.
    if (_levels)
        _levels->model()->disconnect(this);
    _levels = rows;
    if (_levels) {
        // Changes inside the list do not emit lookChanged, so the model's signals are tied to
        // restyle directly.
        QAbstractItemModel* model = _levels->model();
        connect(model, &QAbstractItemModel::dataChanged, this, &RoadPicture::restyle);
        connect(model, &QAbstractItemModel::modelReset, this, &RoadPicture::restyle);
        connect(model, &QAbstractItemModel::rowsInserted, this, &RoadPicture::restyle);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &RoadPicture::restyle);
    }
    // Reaches restyle through the connection made in the constructor.
    emit lookChanged();
}

QImage RoadPicture::Look::paint() const
{
    // The image is sized in device pixels: a band of 390 by 320 at a ratio of 2 becomes 780 by
    // 640. With the ratio set on the image, the painter still works in the item's units.
    QImage picture((QSizeF(width, height) * pixelRatio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(ground);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Shifts the road so that the band's top falls on the image's first row. The paint functions
    // can then use road coordinates, and what lies outside the band is cut off at the image's
    // edge.
    painter.translate(0, -top);
    paintZones(painter);
    paintDecoration(painter);
    paintRoad(painter);
    paintLevels(painter);
    return picture;
}

void RoadPicture::Look::paintZones(QPainter& painter) const
{
    // Goes from the foot of the road upwards. Group 0 lies between 1280 and 1116, so the lower
    // edge is the larger number and comes first in zoneEdges.
    for (int group = 0; group + 1 < std::ssize(zoneEdges); ++group) {
        const QRectF zone(QPointF(0, zoneEdges.at(group + 1)), QPointF(width, zoneEdges.at(group)));
        const QVariantList colours = zones.value(group).toList();
        QLinearGradient gradient(zone.topLeft(), zone.bottomLeft());
        // Spreads the colours evenly from top to bottom: three of them sit at 0, 0.5 and 1.
        for (int stop = 0; stop < colours.size(); ++stop)
            gradient.setColorAt(stop / qreal(colours.size() - 1), colours[stop].value<QColor>());
        painter.fillRect(zone, gradient);
        // The lowest zone has no other zone below it and so gets no line at its foot.
        if (group > 0)
            painter.fillRect(QRectF(0, zone.bottom(), width, 1), faded(metals.value(group).value<QColor>(), 0.3F));
    }
}

void RoadPicture::Look::paintDecoration(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    if (decoration >= 1) {
        // The same sky at every painting.
        QRandomGenerator scatter(road::topLevel);
        painter.setBrush(faded(marking, 0.4F));
        // Scattered over the whole length, not over the band, so that bands of the same width and
        // length agree on each star and one on a seam is whole. The braces fix the order of the
        // two draws, x before y.
        for (int star = 0; star < 90; ++star)
            painter.drawEllipse(QPointF{scatter.bounded(width), scatter.bounded(length)}, 1, 1);
    }
    if (decoration >= 2) {
        // Placed in road coordinates, so it shows only in a band that reaches between 6 and 266.
        QRadialGradient glow(width / 2, 136, 130);
        glow.setStops({{0, faded(trail, 0.25F)}, {1, faded(trail, 0)}});
        painter.setBrush(glow);
        painter.drawEllipse(glow.center(), glow.radius(), glow.radius());
    }
}

void RoadPicture::Look::paintRoad(QPainter& painter) const
{
    // The path is stretched rather than the painter, so the road gets wider turns on a wide screen
    // but keeps its thickness.
    const auto stretch = QTransform::fromScale(width / road::canvasWidth, 1);
    const auto pen = [](const QColor& colour, qreal thickness) {
        return QPen(colour, thickness, Qt::SolidLine, Qt::FlatCap);
    };
    QPen dashes = pen(marking, 2);
    // Dash lengths count in pen widths: with a pen of 2 this is 6 drawn and 8 left out.
    dashes.setDashPattern({3, 4});

    // Three strokes over one path, the widest first: the bed of 29 on the kerb of 32 leaves 1.5 of
    // kerb on either side, and the dashes run down the middle.
    const QPainterPath whole = stretch.map(road::pathTo(road::topLevel));
    for (const QPen& each : {pen(kerb, 32), pen(bed, 29), dashes})
        painter.strokePath(whole, each);
    // The test is needed because pathTo takes 0 as level 1 and would draw a trail up to it.
    if (reached > 0)
        painter.strokePath(stretch.map(road::pathTo(reached)), pen(trail, 4));
}

/// What a win or a loss pays at a level. A level that pays both has its two labels side by side, joined in the
/// middle with square corners.
struct RoadPicture::Look::Label {
    QRectF area;
    bool win = false;
    QString amount;
    /// The edge at which the level's other label touches this one, or 0.
    Qt::Alignment joinedOn;
};

void RoadPicture::Look::paintLevels(QPainter& painter) const
{
    const qreal stretch = width / road::canvasWidth;
    const QFont number = fontOf(family, 18, true);
    for (const LevelNodeRow& each : rows) {
        const QPointF canvas = road::centreOf(each.level);
        // A disc's badges and labels reach from 40 above its middle to 80 below.
        if (canvas.y() + 80 < top || canvas.y() - 40 > top + height)
            continue;
        // Rounded so that the stem and the plates begin on whole units. At a width of 412, level 2
        // moves from 129 to 136.28 and is drawn at 136.
        const QPointF centre(std::round(canvas.x() * stretch), canvas.y());
        // Keeps the group within the three entries that the colour lists have for bronze, silver
        // and gold.
        const int group = std::clamp(each.group, 0, 2);
        const bool lit = each.held > 0;
        const QColor metal = colourIn(metals, group);

        // The stem down to the level's reward labels.
        if (each.paysWin || each.paysLoss)
            painter.fillRect(QRectF(centre.x() - 1, centre.y(), 2, 36), each.paysLoss ? kerb : faded(win, 0.45F));

        const qreal half = labelWidth / 2;
        // The plate starts 4 below this, at 36, which is where the stem ends.
        const qreal labelTop = centre.y() + 32;
        // With a label width of 86 and a centre at 200, a single label spans 157 to 243. When both
        // are there, the win spans 114 to 200 and the loss 200 to 286, so they touch at the
        // centre.
        if (each.paysWin) {
            paintLabel(painter,
                       {.area = QRectF(centre.x() - (each.paysLoss ? labelWidth : half), labelTop, labelWidth, 48),
                        .win = true,
                        .amount = each.winReward,
                        .joinedOn = each.paysLoss ? Qt::AlignRight : Qt::Alignment()});
        }
        if (each.paysLoss) {
            paintLabel(painter,
                       {.area = QRectF(centre.x() - (each.paysWin ? 0 : half), labelTop, labelWidth, 48),
                        .amount = each.loseReward,
                        .joinedOn = each.paysWin ? Qt::AlignLeft : Qt::Alignment()});
        }

        // A larger disc in the ground colour hides the road around the reached level. The level's
        // own disc of 25 goes on top and leaves a gap and an outer ring.
        if (each.level == reached) {
            painter.setPen(QPen(trail, 2));
            painter.setBrush(ground);
            painter.drawEllipse(centre, 32, 32);
        }

        QColor rim = metal;
        if (lit)
            rim = colourIn(metalTops, group);
        else if (group == 2 && each.level > reached)
            rim = dullGold;
        if (lit) {
            // 26 is the disc's radius of 25 and the outer half of its rim, so the shine runs over
            // the full height.
            QLinearGradient shine(centre - QPointF(0, 26), centre + QPointF(0, 26));
            shine.setColorAt(0, colourIn(metalTops, group));
            shine.setColorAt(1, colourIn(metalBottoms, group));
            painter.setBrush(shine);
        } else {
            painter.setBrush(colourIn(metalTints, group));
        }
        painter.setPen(QPen(rim, 2));
        painter.drawEllipse(centre, 25, 25);

        painter.setFont(number);
        painter.setPen(lit ? ink : metal);
        painter.drawText(QRectF(centre - QPointF(26, 26), QSizeF(52, 52)), Qt::AlignCenter,
                         QString::number(each.level));

        // The two badges can appear together: the keys held take 32 to 10 above the middle, the
        // used ones 10 to 32 below it.
        if (lit)
            paintBadge(painter, centre + QPointF(8, -32), "vpn_key", each.held, light, ink);
        if (each.used > 0)
            paintBadge(painter, centre + QPointF(8, 10), "check", each.used, usedBadge, light);
    }
}

void RoadPicture::Look::paintLabel(QPainter& painter, const Label& label) const
{
    // The label's item is a touch high and its plate leaves a margin above and below.
    const QRectF plate = label.area.adjusted(0, 4, 0, -4);
    const QColor fill = label.win ? winTint : raised;
    const QColor edge = label.win ? faded(win, 0.45F) : kerb;
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    // The half unit puts the middle of the thin pen inside the plate, so the edge stays sharp and
    // within it. The radius shrinks by the same half to keep the corners parallel.
    painter.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), labelRadius - 0.5, labelRadius - 0.5);
    if (label.joinedOn) {
        const bool onTheRight = label.joinedOn == Qt::AlignRight;
        // A strip as wide as the corner radius covers the two rounded corners on the side that
        // touches the other label. It also hides the edge there, which is drawn again below.
        const QRectF square(onTheRight ? plate.right() - labelRadius : plate.left(), plate.top(), labelRadius,
                            plate.height());
        painter.fillRect(square, fill);
        painter.fillRect(QRectF(square.left(), square.top(), square.width(), 1), edge);
        painter.fillRect(QRectF(square.left(), square.bottom() - 1, square.width(), 1), edge);
        // Only the right-hand label draws the line between the two, so the seam is one line and
        // not two.
        if (!onTheRight)
            painter.fillRect(QRectF(square.left(), square.top(), 1, square.height()), edge);
    }

    const bool narrow = label.area.width() < 80;
    const QFont title = fontOf(family, narrow ? 10 : 11, true);
    const QFont amount = fontOf(family, narrow ? 12 : 14, true);
    // Uses the same text as the label's row, so the two cannot differ. "LOSE & GET \n5000" gives a
    // title and an amount; a win, or a loss without an amount, gives one line.
    const QStringList lines = rewardLabelText(label.win, label.amount).split(u'\n');
    if (lines.size() == 2) {
        painter.setPen(muted);
        painter.setFont(title);
        painter.drawText(
            QRectF(label.area.left(), label.area.top() + 9, label.area.width(), QFontMetricsF(title).height()),
            Qt::AlignCenter, lines.first().trimmed());
        painter.setPen(light);
        painter.setFont(amount);
        painter.drawText(
            QRectF(label.area.left(), label.area.top() + 22, label.area.width(), QFontMetricsF(amount).height()),
            Qt::AlignCenter, lines.last());
        return;
    }
    // One line, the win's amount or a label still without one, in the middle of the plate.
    const bool isAmount = !label.amount.isEmpty();
    painter.setPen(label.win ? win : muted);
    painter.setFont(isAmount ? amount : title);
    painter.drawText(plate, Qt::AlignCenter, lines.first());
}

void RoadPicture::Look::paintBadge(QPainter& painter, QPointF topLeft, const QString& icon, int count, QColor fill,
                                   QColor tone) const
{
    constexpr qreal badgeHeight = 22;
    const QFont iconFont = fontOf(iconFamily, 13, false);
    const QFont numberFont = fontOf(family, 11, true);
    const QString text = QString::number(count);
    const QFontMetricsF numbers(numberFont);
    const qreal iconWidth = QFontMetricsF(iconFont).horizontalAdvance(icon);
    const qreal textWidth = numbers.horizontalAdvance(text);
    // Icon, a gap of 2 and the number are measured as one row, which is then centred in the badge.
    const qreal rowWidth = iconWidth + 2 + textWidth;
    const qreal rowHeight = numbers.height();
    // At least as wide as it is high, so a short row sits in a circle. A row of 22 gives a badge
    // of 34, with 6 free at either end.
    const QRectF badge(topLeft, QSizeF(std::max(badgeHeight, rowWidth + 12), badgeHeight));

    painter.setPen(QPen(ground, 2));
    painter.setBrush(fill);
    // The inset of 1 is half the pen, so the rim stays inside the badge's 22. Being in the ground
    // colour, it sets the badge off from the disc it overlaps.
    painter.drawRoundedRect(badge.adjusted(1, 1, -1, -1), badgeHeight / 2 - 1, badgeHeight / 2 - 1);

    const QPointF row(badge.center().x() - rowWidth / 2, badge.center().y() - rowHeight / 2);
    painter.setPen(tone);
    painter.setFont(iconFont);
    painter.drawText(QRectF(row, QSizeF(iconWidth, rowHeight)), Qt::AlignCenter, icon);
    painter.setFont(numberFont);
    painter.drawText(QRectF(row + QPointF(iconWidth + 2, 0), QSizeF(textWidth, rowHeight)), Qt::AlignCenter, text);
}

} // namespace lobby
