#pragma once

#include "lobby/home/ladder_rules.h"
#include "platform/ui/list.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QPointer>
#include <QQuickItem>

namespace lobby {

/// The three zones, the road through them and its level discs with their key badges, painted into one texture that
/// scrolling only moves. The discs are drawn here rather than as items of their own because the road is the screen a
/// user lands on: 22 discs and 44 badges as items made its first frame slow. What can be tapped stays an item.
/// A picture may show one band of the road: it paints what lies under its own place in a road `length` tall, so
/// that a band out of sight is painted only once it is shown. It paints on another thread as soon as it has its look,
/// so that the bands paint side by side while the rest of the screen is built, and the first frame only waits for
/// what is left.
class RoadPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The level at which the trail ends; 0 for no trail.
    Q_PROPERTY(int reached MEMBER _reached NOTIFY lookChanged)
    Q_PROPERTY(qreal length MEMBER _length NOTIFY lookChanged)
    /// 0 is plain, 1 adds stars, 2 also a glow behind the trophy.
    Q_PROPERTY(int decoration MEMBER _decoration NOTIFY lookChanged)
    /// For each key group, the colours of its zone from top to bottom, and that of the line at its foot.
    Q_PROPERTY(QVariantList zones MEMBER _zones NOTIFY lookChanged)
    Q_PROPERTY(QVariantList metals MEMBER _metals NOTIFY lookChanged)
    Q_PROPERTY(QColor kerb MEMBER _kerb NOTIFY lookChanged)
    Q_PROPERTY(QColor bed MEMBER _bed NOTIFY lookChanged)
    Q_PROPERTY(QColor marking MEMBER _marking NOTIFY lookChanged)
    Q_PROPERTY(QColor trail MEMBER _trail NOTIFY lookChanged)
    /// The levels, a list of `LevelNodeRow`.
    Q_PROPERTY(ui::ListBase* levels READ levels WRITE setLevels NOTIFY lookChanged)
    /// For each key group, the top and foot of a lit disc and the fill of an empty one.
    Q_PROPERTY(QVariantList metalTops MEMBER _metalTops NOTIFY lookChanged)
    Q_PROPERTY(QVariantList metalBottoms MEMBER _metalBottoms NOTIFY lookChanged)
    Q_PROPERTY(QVariantList metalTints MEMBER _metalTints NOTIFY lookChanged)
    /// The rim of a gold level above the one reached.
    Q_PROPERTY(QColor dullGold MEMBER _dullGold NOTIFY lookChanged)
    Q_PROPERTY(QColor ground MEMBER _ground NOTIFY lookChanged)
    Q_PROPERTY(QColor ink MEMBER _ink NOTIFY lookChanged)
    Q_PROPERTY(QColor light MEMBER _light NOTIFY lookChanged)
    Q_PROPERTY(QColor win MEMBER _win NOTIFY lookChanged)
    Q_PROPERTY(QColor winTint MEMBER _winTint NOTIFY lookChanged)
    Q_PROPERTY(QColor raised MEMBER _raised NOTIFY lookChanged)
    Q_PROPERTY(QColor muted MEMBER _muted NOTIFY lookChanged)
    /// The reward labels under a level, which its items place at the same width.
    Q_PROPERTY(qreal labelWidth MEMBER _labelWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal labelRadius MEMBER _labelRadius NOTIFY lookChanged)
    Q_PROPERTY(QColor usedBadge MEMBER _usedBadge NOTIFY lookChanged)
    Q_PROPERTY(QString family MEMBER _family NOTIFY lookChanged)
    Q_PROPERTY(QString iconFamily MEMBER _iconFamily NOTIFY lookChanged)

public:
    explicit RoadPicture(QQuickItem* parent = nullptr);

    /// Has each thread that paints the road open the fonts that it paints with, once. A thread that opened them while
    /// Home's view was being built held Qt's font database, which every text of the view waits on as it is laid out:
    /// Home's first view took 12 to 13 ms to build rather than 8 to 9.
    static void prepare(const QString& family, const QString& iconFamily);

    ui::ListBase* levels() const { return _levels; }
    void setLevels(ui::ListBase* levels);

    /// Everything that a painting shows, copied for the thread that paints it.
    struct Look;

signals:
    void lookChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void restyle();
    void paintSoon();
    Look look() const;

    /// The last painting, under way or done.
    QFuture<QImage> _painting;
    QFutureWatcher<QImage> _painted;
    /// The last painting is not yet on the screen.
    bool _unshown = false;
    /// The look has changed since the last painting began.
    bool _stale = true;

    int _reached = 0;
    qreal _length = 1280;
    int _decoration = 0;
    QVariantList _zones;
    QVariantList _metals;
    QColor _kerb;
    QColor _bed;
    QColor _marking;
    QColor _trail;
    QPointer<ui::List<LevelNodeRow>> _levels;
    QVariantList _metalTops;
    QVariantList _metalBottoms;
    QVariantList _metalTints;
    QColor _dullGold;
    QColor _ground;
    QColor _ink;
    QColor _light;
    QColor _win;
    QColor _winTint;
    QColor _raised;
    QColor _muted;
    qreal _labelWidth = 86;
    qreal _labelRadius = 12;
    QColor _usedBadge;
    QString _family;
    QString _iconFamily;
};

} // namespace lobby
