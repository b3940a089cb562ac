#pragma once

#include <QQuickPaintedItem>

namespace lobby {

/// The three zones and the road through them, painted once into a texture that scrolling only moves.
class RoadPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The level at which the trail ends; 0 for no trail.
    Q_PROPERTY(int reached MEMBER _reached NOTIFY lookChanged)
    /// 0 is plain, 1 adds stars, 2 also a glow behind the trophy.
    Q_PROPERTY(int decoration MEMBER _decoration NOTIFY lookChanged)
    /// For each key group, the colours of its zone from top to bottom, and that of the line at its foot.
    Q_PROPERTY(QVariantList zones MEMBER _zones NOTIFY lookChanged)
    Q_PROPERTY(QVariantList metals MEMBER _metals NOTIFY lookChanged)
    Q_PROPERTY(QColor kerb MEMBER _kerb NOTIFY lookChanged)
    Q_PROPERTY(QColor bed MEMBER _bed NOTIFY lookChanged)
    Q_PROPERTY(QColor marking MEMBER _marking NOTIFY lookChanged)
    Q_PROPERTY(QColor trail MEMBER _trail NOTIFY lookChanged)

public:
    explicit RoadPicture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void paintZones(QPainter& painter) const;
    void paintDecoration(QPainter& painter) const;
    void paintRoad(QPainter& painter) const;

    int _reached = 0;
    int _decoration = 0;
    QVariantList _zones;
    QVariantList _metals;
    QColor _kerb;
    QColor _bed;
    QColor _marking;
    QColor _trail;
};

} // namespace lobby
