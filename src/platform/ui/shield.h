#pragma once

#include <QQuickItem>

namespace ui {

/// Takes every press, touch and wheel that lands on it, so that what lies under it cannot be reached. A screen reader
/// cannot reach it either: what a shield covers reads as not showing, and its press action does nothing.
class Shield : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Shield(QQuickItem* parent = nullptr);
    ~Shield() override;

    /// Whether a shown shield lies over the whole of `item`, drawn above it.
    static bool covers(const QQuickItem& item);

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void touchEvent(QTouchEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

} // namespace ui
