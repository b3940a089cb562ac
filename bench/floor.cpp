#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <chrono>

namespace {

Q_LOGGING_CATEGORY(frames, "vornik.frames", QtInfoMsg)

qint64 now()
{
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The app's frame trace, in the same words.
void traceFrames(QQuickWindow& window)
{
    static std::atomic<qint64> begun = 0;
    static qint64 ended = 0;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [] { begun = now(); });
    QObject::connect(
        &window, &QQuickWindow::afterFrameEnd, &window, [] { ended = now(); }, Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            const qint64 swapped = ended > begun ? ended : now();
            qCDebug(frames).noquote() << swapped << (swapped - begun) / 1000 << "Floor";
        },
        Qt::DirectConnection);
}

} // namespace

/// The floor that the app is measured against: a bare window with one text and one button.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl("qrc:/qt/qml/Floor/Floor.qml"));
    if (frames().isDebugEnabled())
        traceFrames(*qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()));
    return QGuiApplication::exec();
}
