#include "platform/desktop/page_window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

namespace desktop {
namespace {

/// What the page's process starts with. While a screen reader reads the app, the browser engine builds a tree of
/// each page for it too, which it does only when told so as it starts.
QProcessEnvironment pageEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (QAccessible::isActive()) {
        const QString flags = environment.value("QTWEBENGINE_CHROMIUM_FLAGS");
        environment.insert("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --force-renderer-accessibility").trimmed());
    }
    return environment;
}

} // namespace

PageWindow::PageWindow(QQuickItem* parent)
    : QQuickItem(parent)
{
}

PageWindow::~PageWindow()
{
    letGo();
}

void PageWindow::letGo()
{
    // The page goes from the screen at once with its frame, even when its process does not answer.
    delete _frame;
    if (!_process)
        return;
    _process->disconnect(this);
    if (_process->state() == QProcess::NotRunning) {
        _process->deleteLater();
        _process = nullptr;
        return;
    }
    // It is not waited for; one that hangs is ended a little later.
    _process->closeWriteChannel();
    QObject::connect(_process, &QProcess::finished, _process, &QObject::deleteLater);
    QTimer::singleShot(3000, _process, [process = _process] { process->kill(); });
    _process = nullptr;
}

QString PageWindow::program()
{
    return QCoreApplication::applicationDirPath() + "/fantasy-vornik-page";
}

void PageWindow::setAddress(const QUrl& address)
{
    if (_address == address)
        return;
    _address = address;
    emit addressChanged();
    setLoading(true);
    if (_process)
        send("open " + address.toEncoded());
    else
        start();
    follow();
}

void PageWindow::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        QObject::disconnect(_frames);
        // What moves the item, such as a page sliding in, moves it between frames.
        if (data.window)
            _frames = connect(data.window, &QQuickWindow::afterAnimating, this, &PageWindow::follow);
        start();
    }
    if (change == ItemVisibleHasChanged || change == ItemEnabledHasChanged)
        follow();
}

void PageWindow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    follow();
}

void PageWindow::start()
{
    if (_process || _failed || !window() || _address.isEmpty())
        return;
    _frame = new QWindow(window());
    _frame->create();
    _placed = {};
    _shown = false;
    _process = new QProcess(qApp);
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(_process, &QProcess::readyReadStandardOutput, this, &PageWindow::hear);
    // It ends only when its input does, which the item closes only as it lets it go.
    connect(_process, &QProcess::finished, this, &PageWindow::fail);
    connect(_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qWarning().noquote() << "Cannot show web pages:" << _process->errorString();
            fail();
        }
    });
    _process->setProcessEnvironment(pageEnvironment());
    _process->start(program(), {QString::number(_frame->winId())});
    send("open " + _address.toEncoded());
}

void PageWindow::fail()
{
    letGo();
    _failed = true;
    emit failedChanged();
    setLoading(false);
}

void PageWindow::hear()
{
    while (_process->canReadLine()) {
        const QByteArray line = _process->readLine().trimmed();
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = space < 0 ? line : line.left(space);
        const QByteArray rest = space < 0 ? QByteArray() : line.mid(space + 1);
        if (word == "loading")
            setLoading(rest == "1");
        else if (word == "finished")
            emit pageFinished(QUrl::fromEncoded(rest));
        else if (word == "back")
            emit backPressed();
    }
}

void PageWindow::follow()
{
    if (!_process || !_frame)
        return;
    const QRect placed = mapRectToScene(boundingRect()).toAlignedRect();
    if (placed != _placed) {
        _placed = placed;
        _frame->setGeometry(placed);
        send(QString::asprintf("place 0 0 %d %d", placed.width(), placed.height()).toLatin1());
    }
    const bool shown = isVisible() && isEnabled() && !_loading && !placed.isEmpty();
    if (shown != _shown) {
        _shown = shown;
        _frame->setVisible(shown);
        send(shown ? "show 1" : "show 0");
    }
}

void PageWindow::send(const QByteArray& line)
{
    if (_process)
        _process->write(line + '\n');
}

void PageWindow::setLoading(bool loading)
{
    if (_loading == loading)
        return;
    _loading = loading;
    emit loadingChanged();
    follow();
}

} // namespace desktop
