#pragma once

#include "platform/desktop/network_http.h"
#include "support/driver.h"

#include <QJsonObject>
#include <QProcess>

#include <set>

/// The real network, watched so that a journey can wait for it.
class WatchedHttp : public device::Http {
public:
    bool reachable() const override { return true; }
    Hold send(const device::HttpRequest& request, Done done) override;
    Hold download(const QString& url, const QString& path, std::function<void(double)> progress, Done done) override;

    bool busy() const { return !_inFlight.empty(); }
    /// "GET address" of each request on its way.
    QStringList waiting() const { return {_inFlight.cbegin(), _inFlight.cend()}; }

    /// "GET address" for every request so far.
    QStringList sent;
    /// Every body sent so far.
    QList<QByteArray> bodies;

private:
    Hold watch(const QString& what, const std::function<Hold(Done)>& start, Done done);

    desktop::NetworkHttp _network;
    std::multiset<QString> _inFlight;
};

/// The app against a sandbox of its own, over real HTTP. Every step waits for the replies that it causes.
class Journey : public Driver {
public:
    static constexpr auto demoMobile = "9000000001";
    static constexpr auto demoPassword = "Demo@1234";
    /// How long a step waits for what happens outside the app, the sandbox's replies and the browser engine's pages,
    /// before it fails: far longer than they take on a loaded machine, since a step waits for what it waits for.
    static constexpr int patienceMs = 120'000;

    /// Starts the app, or starts it anew.
    virtual void launch();
    /// From the sign-in panel to the main scene.
    void signIn(const QString& account = demoMobile, const QString& password = demoPassword);
    /// From the sign-in panel through the OTP and profile completion to the main scene, with `demoPassword`.
    void signUp(const QString& mobile);
    /// Starts the app and stops on Home as the demo user.
    virtual void openAsDemo();
    /// Backs out of whatever is open, to Home or the sign-in scene.
    void returnHome();
    /// From Home to the sign-in panel.
    void logOut();
    /// Skips the tour and closes the banners. Signing in or up ends with this, unless `keepWelcome` is set.
    void dismissWelcome();

    /// Moves the sandbox's clock and the app's together.
    void advanceWorld(std::chrono::seconds time);
    QString lastOtp();

    /// Where the app keeps any of `secrets`: a file of its data folder, a preference, a log line or a crash report.
    QStringList whereKept(const QList<QByteArray>& secrets) const;
    /// Each OTP that `lastOtp` has read.
    QList<QByteArray> otps;

    /// Plain requests, as a browser or a test tool would send them. `address` may be a path of the sandbox.
    device::HttpReply fetch(const QString& address, const QByteArray& method = "GET", const QByteArray& body = {});
    QJsonObject postToSandbox(const QString& path, const QByteArray& body);

    /// "http://127.0.0.1:N/"
    QString sandboxBase;
    WatchedHttp http;
    bool keepWelcome = false;

protected:
    Journey();
    ~Journey() override;

    bool awaitOutsideWork() override;
    qint64 sandboxProcess() const { return _sandbox.processId(); }

    /// What `launch` gives the app.
    device::Http* transport = &http;
    /// How long a request may wait while the sandbox does nothing, asleep or stopped, before the step fails. Only
    /// that time counts: a sandbox that works, or that waits for a processor or for memory, is waited for however
    /// long it takes, since that is how a loaded machine makes it slow, while one that sleeps with a request on its
    /// way has lost it.
    int idlePatienceMs = patienceMs;

private:
    QTemporaryDir _sandboxData;
    QProcess _sandbox;
};
