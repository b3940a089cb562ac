#pragma once

#include "platform/device/storage.h"

#include <QObject>

namespace QKeychain {
class Job;
}

namespace desktop {

/// The token in the desktop's key store. Without one it stays in memory for this run, and never goes to a file.
class KeyStore final : public QObject, public device::CredentialStore {
    Q_OBJECT

public:
    explicit KeyStore(QString entry);
    ~KeyStore() override;

    Hold whenReady(std::function<void()> ready) override;
    QString token() const override { return _token; }
    void setToken(const QString& token) override;

signals:
    void becameReady();
    void allWritten();

private:
    void read();
    void becomeReady(const QString& token);
    void start(QKeychain::Job* job);

    enum class State { Unread, Reading, Ready };

    const QString _entry;
    QString _token;
    State _state = State::Unread;
    int _writesUnderWay = 0;
    bool _warned = false;
};

} // namespace desktop
