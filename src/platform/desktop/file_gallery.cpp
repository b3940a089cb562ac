/*
 * Lets the user pick a picture in a QML file dialog and decodes picture files on background
 * threads. `pick` builds a new dialog for each call and ties it to a `Call`; the end of that call
 * closes the dialog and clears `_picking`, the flag that `busy` reports. `load` runs `readPicture`
 * on the gallery's own pool and answers through a future watcher.
 */
#include "platform/desktop/file_gallery.h"

#include "platform/background.h"
#include "platform/desktop/app_window.h"
#include "platform/desktop/call.h"
#include "platform/desktop/picture_file.h"

#include <QDir>
#include <QFutureWatcher>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalMapper>
#include <QStandardPaths>

namespace desktop {
namespace {

/// A window is either a QML object itself or a view of one.
QQmlEngine* engineOf(const QQuickWindow& window)
{
    if (QQmlEngine* engine = qmlEngine(&window))
        return engine;
    return qmlEngine(window.contentItem()->childItems().value(0));
}

QObject* createDialog()
{
    QQuickWindow* window = appWindow();
    QQmlEngine* engine = window ? engineOf(*window) : nullptr;
    if (!engine)
        return nullptr;

    QQmlComponent component(engine, QUrl("qrc:/desktop/PicturePicker.qml"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString folder = QFile::exists(pictures) ? pictures : QDir::homePath();
    // A component from a `qrc:` address loads at once, so one that is not ready here has failed.
    QObject* dialog = component.isReady()
        ? component.createWithInitialProperties(
            {{"parentWindow", QVariant::fromValue<QWindow*>(window)}, {"currentFolder", QUrl::fromLocalFile(folder)}})
        : nullptr;
    if (!dialog) {
        qWarning("No picture can be picked: %s", qUtf8Printable(component.errorString()));
        return nullptr;
    }
    dialog->setParent(window);
    return dialog;
}

/// The dialog's class is private to Qt, so its signals can only be reached by name.
void onSignal(QObject* sender, const char* signal, Call* call, std::function<void()> action)
{
    // The relay is a child of the call, so its connections go with it. `map` emits only for a
    // sender that has a mapping; the 0 itself is ignored.
    auto* relay = new QSignalMapper(call);
    relay->setMapping(sender, 0);
    QObject::connect(sender, signal, relay, SLOT(map()));
    QObject::connect(relay, &QSignalMapper::mappedInt, call, std::move(action));
}

} // namespace

Hold FileGallery::pick(std::function<void(const QString&)> done)
{
    QObject* dialog = busy() ? nullptr : createDialog();
    // A second pick while one is open gets an empty path, as a cancelled one does, and leaves the
    // open dialog alone.
    if (!dialog)
        return answerSoon(std::bind_front(std::move(done), QString()));

    _picking = true;
    auto* call = new Call(_calls);
    onSignal(dialog, SIGNAL(accepted()), call,
             [=] { call->answer(std::bind_front(done, dialog->property("selectedFile").toUrl().toLocalFile())); });
    onSignal(dialog, SIGNAL(rejected()), call, [=] { call->answer(std::bind_front(done, QString())); });
    // Both handlers above only answer; the cleanup hangs on `ended`, so it is the same for either
    // outcome.
    QObject::connect(call, &Call::ended, call, [this] { _picking = false; });
    QObject::connect(call, &Call::ended, dialog, [dialog] {
        QMetaObject::invokeMethod(dialog, "close");
        dialog->deleteLater();
    });
    QMetaObject::invokeMethod(dialog, "open");
    return call->hold();
}

Hold FileGallery::load(const QString& path, int longestSide, std::function<void(const QImage&)> done)
{
    auto* call = new Call(_calls);
    auto* watcher = new QFutureWatcher<QImage>(call);
    QObject::connect(watcher, &QFutureWatcherBase::finished, call,
                     [=] { call->answer(std::bind_front(done, watcher->result())); });
    // Set after `finished` is connected, so that a quick decode is not missed. The task captures
    // only the path and the size, not the gallery.
    watcher->setFuture(inBackground([=] { return readPicture(path, longestSide); }, _decoders));
    return call->hold();
}

} // namespace desktop
