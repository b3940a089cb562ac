#include "support/routes.h"
#include "support/view_search.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTest>

#include <malloc.h>

namespace {

constexpr double frameMs = 1000.0 / 60;

/// Each benchmark runs in a process of its own, and prints its figures for `./dev bench` to gather.
void report(const char* key, double value)
{
    std::cout << "FIGURE " << key << ' ' << QByteArray::number(value, 'f', 2).toStdString() << std::endl;
}

void remark(const QString& line)
{
    std::cout << "REMARK " << qPrintable(line) << std::endl;
}

double percentile(std::vector<double> values, double part)
{
    std::ranges::sort(values);
    return values.at(std::size_t(part * double(values.size() - 1)));
}

double residentMb(qint64 process)
{
    // Freed memory that the allocator keeps is no growth.
    if (process == QCoreApplication::applicationPid())
        malloc_trim(0);
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

struct Start {
    double ms;
    double residentMb;
};

/// Runs one of our programs until its first frame.
Start startOf(const QString& name, const QStringList& arguments = {})
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);

    QElapsedTimer timer;
    timer.start();
    program.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    for (QByteArray said; !said.contains("rame rendered"); said += program.readAll()) {
        if (!program.waitForReadyRead())
            throw std::runtime_error(name.toStdString() + " drew no frame: " + said.toStdString());
    }
    const Start start{double(timer.nsecsElapsed()) / 1e6, residentMb(program.processId())};
    program.kill();
    program.waitForFinished();
    return start;
}

/// The reply with its first list repeated or cut to `rows` entries.
QJsonValue withRows(const QJsonValue& value, int rows)
{
    if (const QJsonArray list = value.toArray(); !list.isEmpty()) {
        QJsonArray resized;
        for (int row = 0; row < rows; ++row)
            resized.append(list[row % list.size()]);
        return resized;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto member : object)
        member = withRows(member, rows);
    return object;
}

class Bench : public Journey, public device::Http {
protected:
    Bench() { transport = this; }
    ~Bench() override { quit(); }

    void drawFrame()
    {
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&app->window(), &frame);
    }

    /// The cost of each frame in milliseconds, while the topmost scroll view runs up and down at a brisk pace.
    std::vector<double> scrollFrames()
    {
        const auto items = view::shownItems(root());
        QQuickItem& list = **std::ranges::find_if(items, [](const QQuickItem* each) {
            return each->inherits("QQuickFlickable") && each->property("contentHeight").toReal() > each->height();
        });
        drawFrame();
        std::vector<double> costs;
        for (qreal step = 16; costs.size() < 600;) {
            step = list.property("atYEnd").toBool() ? -16 : list.property("atYBeginning").toBool() ? 16 : step;
            QElapsedTimer timer;
            timer.start();
            list.setProperty("contentY", list.property("contentY").toReal() + step);
            QCoreApplication::processEvents();
            drawFrame();
            costs.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        return costs;
    }

    /// Sees each reply before the app does.
    std::function<void(const device::HttpRequest&, device::HttpReply&)> onReply;

private:
    bool reachable() const override { return true; }
    Hold download(const QString& url, const QString& path, std::function<void(double)> progress, Done done) override
    {
        return http.download(url, path, std::move(progress), std::move(done));
    }
    Hold send(const device::HttpRequest& request, Done done) override
    {
        return http.send(request, [this, request, done = std::move(done)](device::HttpReply reply) {
            if (onReply)
                onReply(request, reply);
            done(reply);
        });
    }
};

/// Walks every route in one run of the app, timing each screen's first opening.
class Tour : public Bench, public QObject {
protected:
    Tour()
    {
        qApp->installEventFilter(this);
        // The wait for a server is not the app's: a screen that a reply opens is timed from that reply.
        onReply = [this](auto&&...) {
            if (openings.contains(frontScreen()))
                _sinceCause.start();
        };
    }

    void launch() override
    {
        if (!app) {
            Journey::launch();
            connect(&app->window(), &QQuickWindow::frameSwapped, this, &Tour::frameDrawn);
        }
        returnHome();
        if (app->mainScene())
            logOut();
    }

    void openAsDemo() override
    {
        returnHome();
        if (app->mainScene() && phone.preferences.number("UserId") == 1 && !keepWelcome)
            return;
        launch();
        signIn();
    }

    QMap<QString, double> openings = {{"LoginController", 0}};

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !_sinceCause.isValid())
            _sinceCause.start();
        if (event->type() == QEvent::MouseButtonPress)
            _sinceCause.invalidate();
        return false;
    }

    bool awaitOutsideWork() override
    {
        drawFrame();
        return Bench::awaitOutsideWork();
    }

    void frameDrawn()
    {
        if (_sinceCause.isValid() && !openings.contains(frontScreen()))
            openings[frontScreen()] = double(_sinceCause.nsecsElapsed()) / 1e6;
    }

    QElapsedTimer _sinceCause;
};

TEST_F(Bench, Start)
{
    std::vector<double> floor;
    std::vector<double> ours;
    for (int run = 0; run < 21; ++run) {
        floor.push_back(startOf("vornik-floor").ms);
        ours.push_back(
            startOf("fantasy-vornik",
                    {"--api-base", sandboxBase, "--support-base", sandboxBase, "--data-dir", phone.system.dataFolder()})
                .ms);
    }
    remark(QString::asprintf("start: %.0f ms, the floor %.0f ms", percentile(ours, 0.5), percentile(floor, 0.5)));
    report("start_ratio", percentile(ours, 0.5) / percentile(floor, 0.5));
}

TEST_F(Tour, EveryScreen)
{
    const double floor = startOf("vornik-floor").residentMb;
    launch();
    for (const Route& route : routes()) {
        SCOPED_TRACE(route.name);
        route.walk(*this);
        keepWelcome = false;
    }
    // Measured once at the end: giving the allocator's free memory back on the way would make the next screens pay
    // for fresh pages.
    const double resident = residentMb(QCoreApplication::applicationPid());

    for (const auto& [name, ms] : openings.asKeyValueRange())
        std::cout << "OPENING " << qPrintable(name) << ' ' << ms << std::endl;
    QStringList slowest = openings.keys();
    std::ranges::sort(slowest, std::greater(), [this](const QString& name) { return openings[name]; });
    for (const QString& name : slowest.first(qEnvironmentVariableIsSet("ALL") ? slowest.size() : 5))
        remark(QString::asprintf("opening %s: %.0f ms", qPrintable(name), openings[name]));
    remark(
        QString::asprintf("memory: %.0f MB over %d screens, the floor %.0f MB", resident, int(openings.size()), floor));
    report("memory_ratio", resident / floor);
    report("open_frames", openings[slowest.first()] / frameMs);
}

TEST_F(Bench, LongList)
{
    openAsDemo();
    tap("HomeBottomBar/wallet");
    const auto costWith = [this](int rows) {
        onReply = [rows](const device::HttpRequest& request, device::HttpReply& reply) {
            if (request.url.contains("users/transactions"))
                reply.body =
                    QJsonDocument(withRows(QJsonDocument::fromJson(reply.body).object(), rows).toObject()).toJson();
        };
        tap("btn_transactionHistory");
        // The median, since a frame that the system delays now and then says nothing of the list.
        const double cost = percentile(scrollFrames(), 0.5);
        pressBack();
        return cost;
    };
    costWith(20);
    // Frames this cheap are at the mercy of the machine, so the lists take turns and the middle ratio counts.
    std::vector<double> ratios;
    for (int round = 0; round < 5; ++round)
        ratios.push_back(costWith(1000) / costWith(20));
    report("scroll_ratio", percentile(ratios, 0.5));
}

TEST_F(Bench, Scrolling)
{
    openAsDemo();
    const double ladder = percentile(scrollFrames(), 0.99);
    for (const char* step : {"coontest", "matchesListContainer/1", "Contest_MyTeam/2", "Button_PlayerList"})
        tap(step);
    // Only a short window makes one role's players scroll.
    app->window().setHeight(560);
    settle();
    const double players = percentile(scrollFrames(), 0.99);
    remark(QString::asprintf("scrolling: the ladder %.1f ms, the players %.1f ms", ladder, players));
    report("scroll_p99_frames", std::max(ladder, players) / frameMs);
}

TEST_F(Bench, Rest)
{
    animated = true;
    launch();
    QTest::qWait(500);
    signIn();
    QTest::qWait(2000);

    int frames = 0;
    const QObject counting;
    QObject::connect(&app->window(), &QQuickWindow::frameSwapped, &counting, [&] { ++frames; });
    for (int tenth = 0; tenth < 50; ++tenth) {
        advance(100ms);
        QTest::qWait(100);
    }
    ASSERT_EQ(frontScreen(), "Home");
    report("idle_frames", frames);
}

TEST_F(Bench, Laps)
{
    launch();
    // A picture being decoded or a reply being read can hold a few megabytes for a moment, so each figure is the
    // least of five laps.
    double early = std::numeric_limits<double>::max();
    double late = early;
    for (int lap = 1; lap <= 200; ++lap) {
        signIn();
        for (const QString tab : {"coontest", "mykeys", "wallet", "menu", "home"}) {
            tap("HomeBottomBar/" + tab);
            drawFrame();
        }
        logOut();
        log.clear();
        http.sent.clear();
        http.bodies.clear();
        double& figure = lap <= 20 ? early : late;
        if (lap > 15 && (lap <= 20 || lap > 195))
            figure = std::min(figure, residentMb(QCoreApplication::applicationPid()));
    }
    report("growth_percent", 100 * (late / early - 1));
}

} // namespace
