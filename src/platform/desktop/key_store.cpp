#include "platform/desktop/key_store.h"

#include "platform/desktop/call.h"

#include <QSemaphore>
#include <QThread>
#include <qt6keychain/keychain.h>

using namespace std::chrono_literals;

namespace desktop {
namespace {

constexpr auto serviceName = "Fantasy Vornik";
constexpr auto patienceAtExit = 2s;

QKeychain::Job* jobToStore(const QString& token)
{
    if (token.isEmpty())
        return new QKeychain::DeletePasswordJob(serviceName);
    auto* job = new QKeychain::WritePasswordJob(serviceName);
    job->setTextData(token);
    return job;
}

/// The key store's client keeps what it learns of the service for the whole process, tied to the thread that first
/// asked, so every key store of the process works on this one thread, which runs until the process ends.
QThread& keyStoreThread()
{
    static QThread* const thread = [] {
        auto* started = new QThread;
        started->setObjectName("KeyStore");
        started->start();
        return started;
    }();
    return *thread;
}

} // namespace

KeyStoreWorker::KeyStoreWorker(QString entry)
    : _entry(std::move(entry))
{
}

// Jobs run one after another and delete themselves. They have no parent, because the key store's client calls back
// into a job that was deleted early.
void KeyStoreWorker::run(int id, const std::function<QKeychain::Job*()>& make)
{
    QKeychain::Job* job = make();
    job->setKey(_entry);
    job->setInsecureFallback(false);
    ++_jobsUnderWay;
    connect(job, &QKeychain::Job::finished, this, [this, id, job] {
        const bool failed = job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound;
        const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
        emit ended(id, failed, read ? read->textData() : QString());
        if (--_jobsUnderWay == 0 && _closing)
            emit closed();
    });
    job->start();
}

void KeyStoreWorker::close()
{
    _closing = true;
    if (_jobsUnderWay == 0)
        emit closed();
}

KeyStore::KeyStore(QString entry)
    : _worker(new KeyStoreWorker(std::move(entry)))
{
    _worker->moveToThread(&keyStoreThread());
    connect(_worker, &KeyStoreWorker::ended, this, &KeyStore::ended);
}

KeyStore::~KeyStore()
{
    // Someone who logs out and quits at once must not find themselves signed in at the next start, so what is still
    // to be written is given some time. The worker goes once it has nothing left to do, whenever that is.
    const auto closed = std::make_shared<QSemaphore>();
    connect(_worker, &KeyStoreWorker::closed, _worker, [closed, worker = _worker] {
        closed->release();
        worker->deleteLater();
    });
    QMetaObject::invokeMethod(_worker, &KeyStoreWorker::close);
    if (!closed->tryAcquire(1, std::chrono::milliseconds(patienceAtExit).count()))
        qWarning("The key store did not answer; what it still had to write may be lost.");
}

Hold KeyStore::whenReady(std::function<void()> ready)
{
    if (_state == State::Ready)
        return answerSoon(std::move(ready));
    if (_state == State::Unread)
        read();
    auto* call = new Call(*this);
    connect(this, &KeyStore::becameReady, call, [=] { call->answer(ready); });
    return call->hold();
}

void KeyStore::setToken(const QString& token)
{
    becomeReady(token);
    run([token] { return jobToStore(token); });
}

void KeyStore::read()
{
    _state = State::Reading;
    run([] { return new QKeychain::ReadPasswordJob(serviceName); },
        [this](const QString& stored) {
            // A token that was set in the meantime is newer than the stored one.
            if (_state != State::Reading)
                return;
            becomeReady(stored);
            if (!_answered)
                _state = State::Unread;
        });
}

void KeyStore::becomeReady(const QString& token)
{
    _token = token;
    _state = State::Ready;
    emit becameReady();
}

void KeyStore::run(std::function<QKeychain::Job*()> make, Done done)
{
    const int id = ++_lastJob;
    if (done)
        _waiting.emplace(id, std::move(done));
    QMetaObject::invokeMethod(_worker, [worker = _worker, id, make = std::move(make)] { worker->run(id, make); });
}

void KeyStore::ended(int id, bool failed, const QString& text)
{
    if (failed && !std::exchange(_warned, true))
        qWarning("No key store can be used, so a sign-in lasts only until the app is closed.");
    if (const auto waiting = _waiting.extract(id)) {
        _answered = !failed;
        waiting.mapped()(text);
    }
}

} // namespace desktop
