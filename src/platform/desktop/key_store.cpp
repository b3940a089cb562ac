#include "platform/desktop/key_store.h"

#include "platform/desktop/call.h"

#include <QEventLoop>
#include <QTimer>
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

} // namespace

KeyStore::KeyStore(QString entry)
    : _entry(std::move(entry))
{
}

KeyStore::~KeyStore()
{
    if (_writesUnderWay == 0)
        return;
    // Someone who logs out and quits at once must not find themselves signed in at the next start.
    QEventLoop loop;
    connect(this, &KeyStore::allWritten, &loop, &QEventLoop::quit);
    QTimer::singleShot(patienceAtExit, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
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
    QKeychain::Job* job = jobToStore(token);
    ++_writesUnderWay;
    connect(job, &QKeychain::Job::finished, this, [this] {
        if (--_writesUnderWay == 0)
            emit allWritten();
    });
    start(job);
}

void KeyStore::read()
{
    _state = State::Reading;
    auto* job = new QKeychain::ReadPasswordJob(serviceName);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        // A token that was set in the meantime is newer than the stored one.
        if (_state == State::Reading)
            becomeReady(job->textData());
    });
    start(job);
}

void KeyStore::becomeReady(const QString& token)
{
    _token = token;
    _state = State::Ready;
    emit becameReady();
}

// Jobs run one after another and delete themselves. They have no parent, because the key store's client calls back
// into a job that was deleted early.
void KeyStore::start(QKeychain::Job* job)
{
    job->setKey(_entry);
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        const bool failed = job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound;
        if (failed && !std::exchange(_warned, true))
            qWarning("No key store can be used, so a sign-in lasts only until the app is closed.");
    });
    job->start();
}

} // namespace desktop
