#include "app/app.h"
#include "app/main/launch_options.h"
#include "platform/desktop/link_inbox.h"
#include "platform/ui/accessible_item.h"
#include "platform/ui/application.h"
#include "platform/ui/art_provider.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QStandardPaths>

#include <iostream>
#include <unistd.h>

namespace {

struct Launch {
    app::LaunchOptions options;
    desktop::FolderClaim claim;
};

/// Nothing when an app that already runs has taken over. Needs no display.
// No application object may be built for this: destroying one empties the accessibility factories that Qt Quick
// installed when it loaded, and a screen reader would then find an empty window.
std::optional<Launch> prepareLaunch(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    app::LaunchOptions options = app::readLaunchOptions(arguments);
    // One app to a data folder: a later start hands its link to the one that holds it, and ends.
    const auto folder = desktop::DataFolder::create(options.desktop.dataFolder);
    std::optional<desktop::FolderClaim> claim = desktop::FolderClaim::take(folder);
    if (!claim) {
        if (desktop::handToRunningApp(folder.path(), options.desktop.launchLink))
            return std::nullopt;
        throw app::BadOption(QString("the data folder %1 is in use by another copy of the app, which does not answer; "
                                     "end it, or give another --data-dir")
                                 .arg(folder.path()));
    }
    if (options.settings.apiBase.isEmpty() || options.settings.supportBase.isEmpty())
        throw app::BadOption("no servers are set: give --api-base and --support-base, or a settings file");
    options.desktop.linkSocket = claim->takeSocket();
    return Launch{std::move(options), std::move(*claim)};
}

/// Whoever started the app from a menu has no terminal to read the line on, but may have a display.
bool canShowWhy()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return isatty(STDERR_FILENO) == 0 && !platform.startsWith("offscreen") && !platform.startsWith("minimal")
        && (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
}

/// A window that says why the app cannot start, until it is closed.
void showWhy(int argc, char** argv, const QString& reason)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("fantasy-vornik");
    QGuiApplication::setWindowIcon(QPixmap::fromImage(ui::ArtProvider::draw("logo", 128)));
    ui::installAccessibility();
    QQmlApplicationEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    const QString settingsFile = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini";
    engine.setInitialProperties({{"reason", reason}, {"settingsFile", settingsFile}});
    engine.load(QUrl("qrc:/qt/qml/Vornik/App/StartProblem.qml"));
    if (!engine.rootObjects().isEmpty())
        QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
try {
    QCoreApplication::setApplicationName("fantasy-vornik");
    QCoreApplication::setApplicationVersion(APP_VERSION);
    const auto launch = prepareLaunch(argc, argv);
    if (!launch)
        return EXIT_SUCCESS;
    const app::LaunchOptions* const options = &launch->options;

    desktop::prepareProcess();
    const ui::Application application(argc, argv);
    QGuiApplication::setDesktopFileName("fantasy-vornik");
    QGuiApplication::setWindowIcon(QPixmap::fromImage(ui::ArtProvider::draw("logo", 128)));

    desktop::Desktop desktop(options->desktop);
    scene::SystemClock clock;
    const app::App app(desktop.device(), clock, options->settings);
    return QGuiApplication::exec();
} catch (const app::BadOption& bad) {
    std::cerr << "fantasy-vornik: " << bad.what() << '\n';
    if (canShowWhy())
        showWhy(argc, argv, QString::fromStdString(bad.what()));
    return 2;
}
