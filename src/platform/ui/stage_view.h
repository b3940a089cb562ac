#pragma once

#include "platform/scene/stage.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTimer>

#include <map>

namespace ui {

/// Holds the view of one screen, loading it when the screen is first shown.
class ScreenSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(scene::Screen* screen READ screen WRITE setScreen NOTIFY screenChanged)

public:
    explicit ScreenSlot(QQuickItem* parent = nullptr);
    ~ScreenSlot() override;

    scene::Screen* screen() const { return _screen; }
    void setScreen(scene::Screen* screen);
    /// Hides the view for good, to be dropped later; the screen no longer reaches it.
    void retire();
    /// Blocks the signals of every object of the view, so that none of its bindings runs again, even when its screen
    /// is destroyed first.
    void silence();

signals:
    void screenChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void follow();
    void loadView();
    static void silence(QObject& top, bool silent);

    QPointer<scene::Screen> _screen;
    QQuickItem* _view = nullptr;
    bool _silent = false;
};

/// Draws the stage: what a page covers is not drawn, and what a dialog covers takes no input.
class StageView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(scene::Stage* stage MEMBER _stage REQUIRED)
    /// The files, by name without ".qml", that are read ahead before the views: a view such as "HomeView", or a part
    /// that a view loads itself.
    Q_PROPERTY(QStringList readFirst MEMBER _readFirst)

protected:
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void restack();
    /// `drawn` once a frame has shown the front's view.
    void focusFront(ScreenSlot& front, bool drawn);
    /// Moves the focus to the next control in reading order, or the one before; false when there is none to move to.
    bool moveFocus(bool backwards);
    void readViews();
    void readNextView();
    /// Whether the window has asked for a frame that it has not begun.
    bool frameDue() const;
    ScreenSlot& slotOf(scene::Screen* screen);
    void dropAfterTheFrame(std::unique_ptr<ScreenSlot> slot);

    scene::Stage* _stage = nullptr;
    std::map<scene::Screen*, std::unique_ptr<ScreenSlot>> _slots;
    /// The views of closed screens, kept until the frame without them is drawn.
    std::vector<std::unique_ptr<ScreenSlot>> _closed;
    QTimer _giveBack;
    bool _restackDue = false;
    QStringList _readFirst;
    std::vector<std::unique_ptr<QQmlComponent>> _read;
    QList<QUrl> _unread;
    /// Whether the next read waits for the frame that is due.
    bool _readAfterFrame = false;
    /// Whether the views have been laid out for the update request that the window's timer is sending.
    bool _laidOut = false;
    /// The screen that was last given the focus.
    QPointer<ScreenSlot> _front;
};

} // namespace ui
