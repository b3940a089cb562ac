#include "app/app.h"

#include "app/frame_trace.h"
#include "app/main_scene.h"
#include "core/server/server_communication.h"
#include "core/startup/fcm_manager.h"
#include "core/startup/update_popup.h"
#include "core/state/game_manager.h"
#include "core/util/utils.h"
#include "lobby/home/home.h"
#include "platform/ui/accessible_item.h"
#include "platform/ui/art_provider.h"
#include "signin/login/login_controller.h"

#include <QQuickWindow>

namespace app {

/// What a logout replaces.
struct SignedInState {
    explicit SignedInState(const core::Context& context)
        : game(context.device)
        , utils(context)
        , server(context)
        , update(context)
        , clients(context)
    {
    }

    core::GameManager game;
    core::Utils utils;
    core::ServerCommunication server;
    core::UpdatePoup update;
    core::FCMManager clients;
};

App::App(device::Device& device, scene::Clock& clock, core::Settings settings)
    : Component(clock)
    , stage(clock)
    , _settings(std::move(settings))
    , _context{device, stage, _settings, *this}
    , _inputFields(device.keyboard, device.system)
    , _links(device.system)
    , _signedInState(std::make_unique<SignedInState>(_context))
{
    connect(&device.system, &device::System::pausedChanged, &stage, &scene::Stage::pausedChanged);
    connect(&device.system, &device::System::focusChanged, &stage, &scene::Stage::focusChanged);
    openScene(core::SceneId::Login);

    ui::installAccessibility();
    _engine.addImageProvider("art", new ui::ArtProvider);
    _engine.addImportPath("qrc:/qt/qml");
    _engine.setInitialProperties({{"app", QVariant::fromValue(this)}});
    _engine.load(QUrl("qrc:/qt/qml/Vornik/App/AppWindow.qml"));
    window().installEventFilter(&_oneFinger);
    // Ahead of the one-finger filter, which sends on what it keeps of a touch.
    _moments.watch(window());
    traceFrames(window(), stage);
    // Home's art is drawn while the sign-in form waits, once the form has shown: its first frame goes first.
    connect(&window(), &QQuickWindow::frameSwapped, this, &App::prepareHome, Qt::SingleShotConnection);
}

App::~App()
{
    endTasks();
    closeScene();
    qDeleteAll(_engine.rootObjects());
}

QQuickWindow& App::window() const
{
    return *qobject_cast<QQuickWindow*>(_engine.rootObjects().constFirst());
}

void App::load(core::SceneId scene)
{
    leave(0ms, [this, scene] { openScene(scene); });
}

void App::signOut(scene::Millis delay)
{
    leave(delay, [this] {
        // Whatever a screen stored on its way out goes too.
        _signedInState->game.deleteStoredState();
        _popup.hide();
        _signedInState.reset();
        _signedInState = std::make_unique<SignedInState>(_context);
        _signingOut = false;
        openScene(core::SceneId::Login);
        prepareHome();
        // The user's screens take with them what the scene graph keeps to draw with and the pictures that the image
        // cache holds for views that are gone. Its renderer keeps a few hundred bytes for each texture that it has
        // drawn, every view's pictures, the road's bands and the glyph caches among them: with the default renderer
        // about 90 a sign-in, and it let none of them go.
        window().releaseResources();
    });
    _signingOut = true;
}

void App::prepareHome()
{
    lobby::Home::prepare(window().property("family").toString(), window().property("iconFamily").toString());
}

void App::leave(scene::Millis delay, std::function<void()> arrive)
{
    if (_signingOut)
        return;
    endTasks();
    leaving = true;
    after(delay, [this, arrive = std::move(arrive)] {
        closeScene();
        leaving = false;
        arrive();
    }).keep(_loading.hold());
}

void App::closeScene()
{
    stage.clear();
    _mainScene.reset();
    _loginScene.reset();
}

void App::openScene(core::SceneId scene)
{
    if (scene == core::SceneId::MainMenu) {
        _mainScene = std::make_unique<MainScene>(_context);
    } else {
        _loginScene = std::make_unique<signin::LoginController>(_context);
        _loginScene->show();
    }
}

} // namespace app
