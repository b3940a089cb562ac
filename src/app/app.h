#pragma once

#include "core/context.h"
#include "core/shell/overlay.h"
#include "core/shell/popup_manager.h"
#include "core/shell/toast.h"
#include "core/startup/deep_link_manager.h"
#include "core/widgets/date_picker.h"
#include "platform/ui/input_field_manager.h"
#include "platform/ui/moments.h"
#include "platform/ui/one_finger.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

namespace signin {
class LoginController;
}

namespace app {

struct MainScene;
struct SignedInState;

/// The whole app on a given device and clock: its window, what lasts as long as the process, and the open scene.
class App : public scene::Component, public core::SceneLoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one, and it builds the window")

    UI_MEMBER(scene::Stage, stage)
    /// True from the moment that another scene is asked for until it is open.
    UI_PROPERTY(bool, leaving, false)

public:
    App(device::Device& device, scene::Clock& clock, core::Settings settings);
    ~App() override;

    QQuickWindow& window() const;
    QQmlEngine& engine() { return _engine; }
    /// Null while the sign-in scene is open.
    MainScene* mainScene() const { return _mainScene.get(); }

    void load(core::SceneId scene) override;
    void signOut(scene::Millis delay) override;

private:
    void prepareHome();
    void leave(scene::Millis delay, std::function<void()> arrive);
    void closeScene();
    void openScene(core::SceneId scene);

    core::Settings _settings;
    core::Context _context;
    ui::InputFieldManager _inputFields;
    ui::Moments _moments{stage};
    ui::OneFinger _oneFinger;
    core::DeepLinkManager _links;
    core::Overlay _loading{_context};
    core::PopUpManager _popup{_context};
    core::Toast _toast{_context};
    core::DatePicker _datePicker{_context};
    std::unique_ptr<SignedInState> _signedInState;
    std::unique_ptr<signin::LoginController> _loginScene;
    std::unique_ptr<MainScene> _mainScene;
    bool _signingOut = false;
    QQmlApplicationEngine _engine;
};

} // namespace app
