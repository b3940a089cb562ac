#pragma once

#include "platform/scene/component.h"

namespace scene {

class Stage;

/// Where a screen lies, from the bottom up. Pages and dialogs share a level: the one shown last is on top.
enum class Layer {
    /// Inside the view of its parent, which places it with a `ScreenSlot`.
    Embedded,
    Base,
    Tab,
    Bar,
    Page,
    Dialog,
    Overlay,
    SystemPage,
    SystemDialog,
    Popup,
    Toast,
};

/// A panel that is shown or hidden as a whole. Hiding it ends its tasks.
///
/// Its view is the QML file named after the class, or after the nearest base class that has one: `Withdrawal` is
/// drawn by `WithdrawalView.qml`.
class Screen : public scene::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    /// A screen with a parent is only ever shown while the parent is. An embedded one comes back with its parent;
    /// any other is closed by it.
    Screen(Stage& stage, Layer layer, Screen* parent = nullptr);
    ~Screen() override;

    Stage& stage() const { return _stage; }
    Layer layer() const { return _layer; }
    bool isShown() const { return _shown; }

    void show() { setShown(true); }
    void hide() { setShown(false); }
    void setShown(bool wanted);
    /// Brings a shown screen to the top of its level.
    void raise();

    /// What the back key does while this screen is on top. Without an action the key does nothing here.
    void backKeyRuns(std::function<void()> action) { _backAction = std::move(action); }

signals:
    void shownChanged();

protected:
    virtual void onShow() {}
    virtual void onHide() {}
    /// These reach shown screens only.
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}

private:
    friend class Stage;

    void update();
    bool takeBackKey();

    Stage& _stage;
    Layer _layer;
    Screen* _parent;
    std::vector<Screen*> _children;
    bool _wanted = false;
    bool _shown = false;
    std::function<void()> _backAction;
};

} // namespace scene
