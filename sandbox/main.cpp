#include "demo/seed.h"
#include "sandbox.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <span>
#include <sys/eventfd.h>

namespace {

// Qt looks for a desktop session as it starts, and complains on a machine that has none.
void logWithoutDesktopNoise(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "vornik-sandbox: %s\n", qUtf8Printable(message));
}

void quitOnSignals(QCoreApplication& application)
{
    // A signal handler may do next to nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);

    // Whoever started the sandbox may stop reading its output.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace sandbox;

    qInstallMessageHandler(logWithoutDesktopNoise);
    QStringList arguments;
    for (const char* argument : std::span(argv, argc))
        arguments += QString::fromLocal8Bit(argument);

    // Pictures and PDFs need fonts, not a display. Through the environment, the link program would inherit that choice.
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArguments[] = {argv[0], platformOption, platform, nullptr};
    int qtArgumentCount = 3;
    QGuiApplication application(qtArgumentCount, qtArguments);
    quitOnSignals(application);

    try {
        const Options options = parseOptions(arguments);
        Sandbox sandbox(options);
        say("listening on " + sandbox.baseUrl());
        say(QString("demo sign-in: mobile %1, password %2").arg(demoMobile, options.demoPassword));
        return QGuiApplication::exec();
    } catch (const std::runtime_error& error) {
        qCritical("%s", error.what());
        return EXIT_FAILURE;
    }
}
