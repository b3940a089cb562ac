/*
 * Replaces the services that the app gets from its device with objects that record what the app
 * does and answer with what the test has set. Those that derive from Timed reply through `answer`,
 * which puts the reply on the clock, so it waits until the clock is run. Device owns one of each
 * and bundles them with an HTTP transport for the app. A test sets the fields before the app asks,
 * since an answer takes their values at the time of the call.
 */
#pragma once

#include "platform/device/device.h"
#include "platform/scene/clock.h"

#include <QTemporaryDir>

#include <mutex>

/// Stand-ins for the device's services. Tests set and read their public fields; answers come through the clock.
namespace fake {

// On a ManualClock even a delay of 0 ms does not run the reply inside the call, so the caller has
// its Hold before `done` runs. The lambda copies the arguments: a field that the test changes
// after the request does not alter a reply already on its way.
template <class Done, class... Arguments>
Hold answer(scene::Clock& clock, Done done, Arguments... arguments)
{
    return clock.schedule(0ms, [=] { done(arguments...); });
}

struct System : device::System {
    device::Facts facts() const override { return {.platform = platform, .id = "device-1", .model = "Model One"}; }
    QString dataFolder() const override { return data.path(); }
    QString downloadFolder() const override { return downloads.path(); }
    void setScreenSleepTimeout(std::chrono::seconds) override {}
    void setRunInBackground(bool) override {}
    void setTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    bool hasPermission(const QString& permission) const override { return permissions.contains(permission); }
    // Asking grants: the permission is there at once, without a dialog or an answer to wait for.
    void requestPermission(const QString& permission) override { permissions.append(permission); }
    void open(const QUrl& address) override
    {
        opened.append(address.toString());
        if (nothingOpens)
            emit cannotOpen(address);
    }
    QString clipboard() const override { return copied; }
    void setClipboard(const QString& text) override { copied = text; }
    QString launchLink() const override { return launchedWith; }
    QUrl webViewComponent() const override { return webView; }

    device::Platform platform = device::Platform::Desktop;
    QTemporaryDir data;
    QTemporaryDir downloads;
    int frameRate = 0;
    QStringList permissions;
    QStringList opened;
    bool nothingOpens = false;
    QString copied;
    QString launchedWith;
    QUrl webView{"qrc:/support/FakeWebView.qml"};
};

struct Keyboard : device::Keyboard {
    void open() override {}
    double coveredRatio() const override { return ratio; }

    double ratio = 0;
};

struct Preferences : device::Preferences {
    bool has(const QString& key) const override { return values.contains(key); }
    QString text(const QString& key) const override { return values.value(key); }
    void setText(const QString& key, const QString& value) override { values[key] = value; }
    void clear() override { values.clear(); }

    QMap<QString, QString> values;
};

/// A fake that answers through the clock.
template <class Interface>
struct Timed : Interface {
    explicit Timed(scene::Clock& clock)
        : clock(clock)
    {
    }

    scene::Clock& clock;
};

struct Credentials : Timed<device::CredentialStore> {
    using Timed::Timed;
    // While the store hangs, the callback is shared between the waiting list and the returned
    // Hold. Ending the Hold empties the shared function but leaves its entry in the list, so
    // `answerNow` finds it empty and skips it.
    Hold whenReady(std::function<void()> ready) override
    {
        if (!hangs)
            return answer(clock, ready);
        auto kept = std::make_shared<std::function<void()>>(std::move(ready));
        waiting.push_back(kept);
        return Hold([kept] { *kept = nullptr; });
    }
    bool answered() const override { return reached; }
    /// A key store that hangs answers only now, as it was when it hung if `reached` is false.
    void answerNow()
    {
        // Cleared first, so that a callback that asks again is answered by the clock. The list is
        // moved out before the loop, so that no callback can change what is being walked. These
        // calls run at once, not through the clock.
        hangs = false;
        for (const auto& each : std::exchange(waiting, {})) {
            if (*each)
                (*each)();
        }
    }
    QString token() const override { return stored; }
    // With `slow` set, a write reaches only this run's copy. If both hold "a" and the app sets
    // "b", `stored` is "b" and `written` still "a", so `lose` brings back "a".
    void setToken(const QString& token) override
    {
        stored = token;
        if (!slow)
            written = token;
    }
    /// A kill: the next start reads what had reached the key store.
    void lose() { stored = written; }

    /// What this run reads.
    QString stored;
    /// What the key store itself holds. A slow one gets a write only when the test copies it here.
    QString written;
    bool slow = false;
    bool hangs = false;
    bool reached = true;
    std::vector<std::shared_ptr<std::function<void()>>> waiting;
};

struct Gallery : Timed<device::Gallery> {
    using Timed::Timed;
    bool busy() const override { return false; }
    Hold pick(std::function<void(const QString&)> done) override { return answer(clock, done, picks); }
    // The picture is read from disk during the call, and only its delivery waits for the clock.
    // The number passed is ignored, and a file that cannot be read gives a null image.
    Hold load(const QString& path, int, std::function<void(const QImage&)> done) override
    {
        return answer(clock, done, QImage(path));
    }

    /// The file that the user picks; empty to cancel.
    QString picks;
};

struct Audio : device::Audio {
    void play(Clip clip) override { clip == Clip::Click ? void(++clicks) : void(musicPlaying = true); }
    void stop(Clip clip) override { musicPlaying = musicPlaying && clip != Clip::HomeMusic; }
    void setMuted(Clip clip, bool muted) override { (clip == Clip::Click ? clickMuted : musicMuted) = muted; }

    int clicks = 0;
    bool musicPlaying = false;
    bool clickMuted = false;
    bool musicMuted = false;
};

struct Google : Timed<device::GoogleSignIn> {
    using Timed::Timed;
    Hold signIn(Done done) override
    {
        ++browsersOpened;
        return account ? answer(clock, done, account) : Hold();
    }
    Hold resume(Done done) override { return answer(clock, done, pending); }
    void signOut() override { ++signOuts; }

    /// With none, the user never comes back from the browser.
    std::optional<device::GoogleAccount> account;
    std::optional<device::GoogleAccount> pending;
    int browsersOpened = 0;
    int signOuts = 0;
};

struct Apple : Timed<device::AppleSignIn> {
    using Timed::Timed;
    bool supported() const override { return available; }
    Hold login(Done done) override { return answer(clock, done, credential, credential ? 0 : 1001); }
    Hold quickLogin(Done done) override { return login(done); }

    bool available = false;
    std::optional<device::AppleCredential> credential;
};

struct Push : Timed<device::Push> {
    using Timed::Timed;
    Hold checkDependencies(std::function<void(const QString&)> done) override { return answer(clock, done, failure); }
    Hold fetchToken(std::function<void(const QString&)> done) override { return answer(clock, done, token); }
    Hold subscribe() override { return {}; }

    QString failure;
    QString token = "push-token";
};

struct CrashReports : device::CrashReports {
    void enable() override { enabled = true; }
    void log(const QString&) override {}
    void report(const QString& exception) override
    {
        // The lock lets reports arrive from several threads at once. They are kept even while
        // `enabled` is false.
        const std::scoped_lock lock(mutex);
        reports.append(exception);
    }

    bool enabled = false;
    std::mutex mutex;
    QStringList reports;
};

struct Links : Timed<device::LinkService> {
    using Timed::Timed;
    Hold createShortLink(const device::LinkContent& content, const device::LinkProperties& properties,
                         Created done) override
    {
        // Recorded before the outcome is known, so a failed request counts too. With `error` set,
        // the reply has an empty link.
        created.emplace_back(content, properties);
        return answer(clock, done, error.isEmpty() ? "https://links.test/abc" : "", error);
    }
    Hold listen(Opened opened) override
    {
        open = std::move(opened);
        // Ending the Hold clears `open`, so a test may call it only while the app listens: an
        // empty std::function throws.
        return Hold([this] { open = {}; });
    }

    std::vector<std::pair<device::LinkContent, device::LinkProperties>> created;
    QString error;
    /// Delivers a link to the app.
    Opened open;
};

struct Installer : Timed<device::Installer> {
    using Timed::Timed;
    bool hasPermission() const override { return permitted; }
    // Grants nothing: a test that wants the permission sets `permitted` itself.
    void requestPermission() override { ++permissionRequests; }
    Hold verify(const QString&, Done done) override { return answer(clock, done, mismatch); }
    QString install(const QString& path) override
    {
        installed.append(path);
        return {};
    }

    bool permitted = true;
    int permissionRequests = 0;
    QString mismatch;
    QStringList installed;
};

// The clock is a reference and must outlive this object. The other fields have their own
// initialisers, so `Device{clock}` needs nothing more.
struct Device {
    scene::Clock& clock;
    System system = {};
    Keyboard keyboard = {};
    Preferences preferences = {};
    Credentials credentials{clock};
    Gallery gallery{clock};
    Audio audio = {};
    Google google{clock};
    Apple apple{clock};
    Push push{clock};
    CrashReports crashReports = {};
    Links links{clock};
    Installer installer{clock};

    // The braces fill device::Device by position, so this order must follow the order of its
    // fields.
    device::Device on(device::Http& http)
    {
        return {system, keyboard, http, preferences,  credentials, gallery,  audio,
                google, apple,    push, crashReports, links,       installer};
    }
};

} // namespace fake
