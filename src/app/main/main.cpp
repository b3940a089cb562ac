#include "app/app.h"
#include "app/main/launch_options.h"
#include "platform/ui/art_provider.h"

#include <QGuiApplication>
#include <QIcon>

#include <iostream>

namespace {

/// Nothing when an app that already runs has taken over. Needs no display.
// No application object may be built for this: destroying one empties the accessibility factories that Qt Quick
// installed when it loaded, and a screen reader would then find an empty window.
std::optional<app::LaunchOptions> prepareLaunch(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    app::LaunchOptions options = app::readLaunchOptions(arguments);
    if (desktop::handToRunningApp(options.desktop.dataFolder, options.desktop.launchLink))
        return std::nullopt;
    if (options.settings.apiBase.isEmpty() || options.settings.supportBase.isEmpty())
        throw app::BadOption("no servers are set: give --api-base and --support-base, or a settings file");
    return options;
}

} // namespace

int main(int argc, char** argv)
try {
    QCoreApplication::setApplicationName("fantasy-vornik");
    QCoreApplication::setApplicationVersion(APP_VERSION);
    const auto options = prepareLaunch(argc, argv);
    if (!options)
        return EXIT_SUCCESS;

    desktop::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("fantasy-vornik");
    QGuiApplication::setWindowIcon(QPixmap::fromImage(ui::ArtProvider::draw("logo", 128)));

    desktop::Desktop desktop(options->desktop);
    scene::SystemClock clock;
    const app::App app(desktop.device(), clock, options->settings);
    return QGuiApplication::exec();
} catch (const app::BadOption& bad) {
    std::cerr << "fantasy-vornik: " << bad.what() << '\n';
    return 2;
}
