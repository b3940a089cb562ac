#pragma once

#include "platform/device/storage.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace QKeychain {
class Job;
}

namespace desktop {

/// Makes, runs and ends the key store's jobs, on the key store's own thread.
class KeyStoreWorker final : public QObject {
    Q_OBJECT

public:
    explicit KeyStoreWorker(QString entry);

    void run(int id, const std::function<QKeychain::Job*()>& make);
    /// Says `closed` once the jobs under way have ended.
    void close();

signals:
    void closed();
    /// With the text that the job read, if any.
    void ended(int id, bool failed, const QString& text);

private:
    const QString _entry;
    int _jobsUnderWay = 0;
    bool _closing = false;
};

/// The token in the desktop's key store. Without one it stays in memory for this run, and never goes to a file.
///
/// The key store is a service on the session bus, and a read takes several round trips to it. They run on a thread
/// of the store's own, so that a token asked for at the start is known by the time the window has drawn, however busy
/// the app's own thread is meanwhile.
class KeyStore final : public QObject, public device::CredentialStore {
    Q_OBJECT

public:
    explicit KeyStore(QString entry);
    ~KeyStore() override;

    Hold whenReady(std::function<void()> ready) override;
    QString token() const override { return _token; }
    void setToken(const QString& token) override;
    bool answered() const override { return _answered; }

signals:
    void becameReady();

private:
    using Done = std::function<void(const QString& text)>;

    void read();
    void becomeReady(const QString& token);
    void run(std::function<QKeychain::Job*()> make, Done done = {});
    void ended(int id, bool failed, const QString& text);

    enum class State { Unread, Reading, Ready };

    QString _token;
    State _state = State::Unread;
    bool _warned = false;
    bool _answered = true;
    int _lastJob = 0;
    std::map<int, Done> _waiting;

    /// Lives on the key store's thread, and deletes itself there once it is closed and its jobs have ended.
    KeyStoreWorker* _worker;
};

} // namespace desktop
