#include "platform/desktop/desktop.h"
#include "platform/desktop/page/page_reader.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickView>
#include <QSocketNotifier>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

/// Carries out what the app says, and tells it what the page does.
class Relay : public QObject {
    Q_OBJECT

public:
    Relay(QQuickView& view, QObject& page)
        : _view(view)
        , _page(page)
    {
        connect(&_input, &QSocketNotifier::activated, this, &Relay::read);
        view.installEventFilter(this);
        connect(&page, SIGNAL(loadingChanged()), this, SLOT(sayLoading()));
        connect(&page, SIGNAL(pageFinished(QUrl)), this, SLOT(sayFinished(QUrl)));
        // A screen reader names the window after its page.
        connect(&page, SIGNAL(titleChanged()), this, SLOT(name()));
    }

private slots:
    void name() { _view.setTitle(_page.property("title").toString()); }
    void sayLoading() { say(_page.property("loading").toBool() ? "loading 1" : "loading 0"); }
    void sayFinished(const QUrl& address) { say("finished " + address.toEncoded()); }

private:
    // The back key is the app's, wherever the keyboard is.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
            return false;
        if (!key->isAutoRepeat())
            say("back");
        return true;
    }

    static void say(const QByteArray& line) { std::cout << line.toStdString() << std::endl; }

    void read()
    {
        char bytes[4096];
        const ssize_t size = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (size <= 0)
            return QCoreApplication::quit();
        _pending.append(bytes, size);
        for (qsizetype end; (end = _pending.indexOf('\n')) >= 0; _pending.remove(0, end + 1))
            carryOut(_pending.left(end));
    }

    void carryOut(const QByteArray& line)
    {
        const QList<QByteArray> words = line.split(' ');
        if (words[0] == "open" && words.size() == 2) {
            _page.setProperty("address", QUrl::fromEncoded(words[1]));
        } else if (words[0] == "place" && words.size() == 5) {
            _view.setGeometry(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
        } else if (words[0] == "show" && words.size() == 2) {
            _view.setVisible(words[1] == "1");
            // The page is what the user now reads, with the keys and with a screen reader.
            if (_view.isVisible())
                _view.requestActivate();
        }
    }

    QQuickView& _view;
    QObject& _page;
    QSocketNotifier _input{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray _pending;
};

} // namespace

/// Shows the app's web pages inside the app's window, whose id it is given. It reads what to do from its input, one
/// line at a time, and writes what the page does:
///
///     open ADDRESS | place X Y WIDTH HEIGHT | show 1 | show 0    loading 1 | loading 0 | finished ADDRESS | back
///
/// It ends when its input does.
int main(int argc, char** argv)
{
    // It ends with the app whatever state it is in, stopped too, and however the app ends.
    const pid_t app = getppid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != app)
        return 1;
    desktop::preparePageProcess();
    // The engine draws the page itself; the window around it needs no GL of its own.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: fantasy-vornik-page WINDOW\n";
        return 2;
    }
    QQuickView view(QWindow::fromWinId(WId(QByteArray(argv[1]).toULongLong())));
    showToScreenReaders(view);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl("qrc:/desktop/WebPage.qml"));
    QObject* const page = view.rootObject();
    if (!page)
        return 1;
    const Relay relay(view, *page);
    return QGuiApplication::exec();
}

#include "main.moc"
