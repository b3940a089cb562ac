/*
 * Starts a sandbox server as a child process and runs the app against it over real HTTP.
 * WatchedHttp keeps an entry for each request on its way, and `awaitOutsideWork` turns the event
 * loop until there is none or the sandbox proves stuck. The constructor must have read the
 * sandbox's address before `launch` or `fetch` can use it. The helpers drive the app's views,
 * while `postToSandbox` and `lastOtp` speak to the server directly through the same watched
 * transport.
 */
#include "support/journey.h"

#include "core/server/server_communication.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

Hold WatchedHttp::send(const device::HttpRequest& request, Done done)
{
    sent.append(request.method + ' ' + request.url);
    if (!request.body.isEmpty())
        bodies.append(request.body);
    return watch(
        request.method + ' ' + request.url, [&](Done watched) { return _network.send(request, std::move(watched)); },
        std::move(done));
}

Hold WatchedHttp::download(const QString& url, const QString& path, std::function<void(double)> progress, Done done)
{
    return watch(
        "GET " + url, [&](Done watched) { return _network.download(url, path, progress, std::move(watched)); },
        std::move(done));
}

// The entry is erased by its iterator, not its text: with two requests for one address on their
// way, the first reply must leave the other counted. It goes before `done` runs, so a callback
// sees only what is still waiting. The returned Hold ends both the entry and the request; after a
// reply it releases the entry a second time, which must do nothing.
Hold WatchedHttp::watch(const QString& what, const std::function<Hold(Done)>& start, Done done)
{
    const auto counted = std::make_shared<Hold>([this, kept = _inFlight.insert(what)] { _inFlight.erase(kept); });
    const auto request =
        std::make_shared<Hold>(start([counted, done = std::move(done)](const device::HttpReply& reply) {
            counted->release();
            done(reply);
        }));
    return Hold([counted, request] {
        counted->release();
        request->release();
    });
}

Journey::Journey()
{
    _sandbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its sandbox behind.
    _sandbox.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _sandbox.start(QCoreApplication::applicationDirPath() + "/vornik-sandbox",
                   {"--data-dir", _sandboxData.path(), "--demo-password", demoPassword});
    // One read may bring only part of the line, so this waits until the line is whole.
    while (!_sandbox.canReadLine()) {
        if (!_sandbox.waitForReadyRead(120'000))
            throw std::runtime_error("The sandbox did not start");
    }
    // The address is the last word of the first line; trimming takes off the line end that would
    // cling to it.
    sandboxBase = QString(_sandbox.readLine()).trimmed().section(u' ', -1) + '/';
    clock.start = QDateTime::currentDateTime();
}

Journey::~Journey()
{
    // The app goes first, while its server still runs. Waiting for the end of the process keeps it
    // from using its data folder while that is deleted.
    quit();
    _sandbox.kill();
    _sandbox.waitForFinished();
}

void Journey::launch()
{
    launchOn(phone.on(*transport), sandboxBase, sandboxBase);
}

void Journey::signIn(const QString& account, const QString& password)
{
    type("IF_email_mobile_InputText", account);
    type("IF_password_Text", password);
    tap("Button_SignIn");
    if (!keepWelcome)
        dismissWelcome();
}

void Journey::signUp(const QString& mobile)
{
    tap("Button_OpenSignUp");
    type("IF_signUp_mobileText", mobile);
    tap("ageValidationSignUp");
    tap("Button_SignUp");
    type("OTP_Inputfiled", lastOtp());
    tap("Button_Submit");

    type("IF_Name", "Meera Nair");
    type("IF_Set_Team_Name", "XI " + mobile);
    tap("Dob_BTn");
    tap("DatePicker/ok");
    choose("state_Dropdown", "Goa");
    type("IF_Password", demoPassword);
    type("IF_Confirm_Password", demoPassword);
    tap("Button_SaveTeamName");
    tap("Button_Yes");
    if (!keepWelcome)
        dismissWelcome();
}

void Journey::dismissWelcome()
{
    for (const char* button : {"Tour/skipButton", "m_bannerCloseButton"}) {
        if (canTap(button))
            tap(button);
    }
}

void Journey::openAsDemo()
{
    launch();
    signIn();
}

void Journey::returnHome()
{
    // Popups go first, since they cover what lies below. The 20 steps bound the loop; when they
    // run out it returns without failing, wherever the app then is.
    for (int step = 0; step < 20 && app->mainScene() && (frontScreen() != "Home" || !popupText().isEmpty()); ++step) {
        if (!popupText().isEmpty())
            tap(canTap("Button_Close") ? "Button_Close" : "Button_Yes");
        else if (canTap("HomeBottomBar/home"))
            tap("HomeBottomBar/home");
        else
            pressBack();
    }
}

void Journey::logOut()
{
    core::Screen::server().Logout();
    settle();
}

void Journey::advanceWorld(std::chrono::seconds time)
{
    // The sandbox moves first, so that a request from a timer that fires in `advance` already
    // meets the new time.
    postToSandbox("sandbox/clock", R"({"advance":)" + QByteArray::number(qint64(time.count())) + '}');
    advance(time);
}

QString Journey::lastOtp()
{
    // Without a match this is empty and is still appended to `otps`; `whereKept` skips empty
    // secrets, which every place would seem to hold.
    const QString otp = QRegularExpression(R"re("otp":"(\d{6})")re").match(fetch("sandbox/otp").body).captured(1);
    otps.append(otp.toLatin1());
    return otp;
}

QStringList Journey::whereKept(const QList<QByteArray>& secrets) const
{
    QList<std::pair<QString, QByteArray>> places;
    for (QDirIterator file(phone.system.dataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
        QFile kept(file.next());
        places.append({kept.fileName(), kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray()});
    }
    for (const auto& [key, value] : phone.preferences.values.asKeyValueRange())
        places.append({"the preference " + key, value.toUtf8()});
    places.append({"the log", log.join('\n').toUtf8()});
    places.append({"the crash reports", phone.crashReports.reports.join('\n').toUtf8()});

    QStringList found;
    for (const auto& [place, content] : places) {
        for (const QByteArray& secret : secrets) {
            if (!secret.isEmpty() && content.contains(secret))
                found.append(QString("%1 holds %2").arg(place, QString::fromLatin1(secret.left(24))));
        }
    }
    return found;
}

device::HttpReply Journey::fetch(const QString& address, const QByteArray& method, const QByteArray& body)
{
    device::HttpReply answer;
    // The reply is written into a local, so the Hold must live until the wait is over.
    const Hold request = http.send(
        {method, QUrl(sandboxBase).resolved(QUrl(address)).toString(), {{"Content-Type", "application/json"}}, body},
        [&](const device::HttpReply& reply) { answer = reply; });
    awaitOutsideWork();
    return answer;
}

QJsonObject Journey::postToSandbox(const QString& path, const QByteArray& body)
{
    const device::HttpReply reply = fetch(path, "POST", body);
    QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
    EXPECT_EQ(answer["status"], 1) << qPrintable(path) << ": " << reply.body.toStdString();
    return answer;
}

namespace {

/// What the kernel says of a process: its state, and the processor time it has used in clock ticks.
std::pair<char, qint64> activityOf(qint64 process)
{
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return {'X', 0};
    // The fields after the name, which is in brackets and may hold anything, from the state on.
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    // In /proc stat the state is field 3, so it has index 0 here, and the user and system times,
    // fields 14 and 15, have 11 and 12. A process that is gone counts as X with no time.
    return {fields.value(0).isEmpty() ? 'X' : fields.value(0).front(),
            fields.value(11).toLongLong() + fields.value(12).toLongLong()};
}

} // namespace

bool Journey::awaitOutsideWork()
{
    // Taken before the loop, which ends with nothing on its way, so that the caller learns whether
    // there was work.
    const bool busy = http.busy();
    QElapsedTimer idle;
    QElapsedTimer sampled;
    idle.start();
    sampled.start();
    qint64 ticks = activityOf(_sandbox.processId()).second;
    while (http.busy()) {
        // This runs the event loop, without which no reply would be delivered.
        QTest::qWait(1);
        if (sampled.elapsed() < 50)
            continue;
        sampled.restart();
        const auto [now, used] = activityOf(_sandbox.processId());
        // Running or waiting to run (R), or waiting for the disk or a page of memory (D), is work.
        if (used != ticks || now == 'R' || now == 'D') {
            // Any sign of work starts the count of idle time again, so with a patience of 120 s a
            // sandbox that uses one tick a minute is never given up.
            idle.restart();
            ticks = used;
        } else if (_sandbox.state() != QProcess::Running || idle.elapsed() > idlePatienceMs) {
            throw std::runtime_error(QString("The sandbox does not answer: in state %1, it has done nothing for %2 s "
                                             "while this waits: %3")
                                         .arg(QChar(now))
                                         .arg(idle.elapsed() / 1000)
                                         .arg(http.waiting().join(", "))
                                         .toStdString());
        }
    }
    return busy;
}
