/*
 * Takes a call from open through answering to ended, queueing the answer so that it is never given
 * from inside `answer`.
 */
#include "platform/desktop/call.h"

#include <QCoreApplication>
#include <QPointer>

namespace desktop {

Call::Call(QObject& owner)
    : QObject(&owner)
{
}

Hold Call::hold()
{
    // The hold may outlive the call, which deletes itself.
    return Hold([call = QPointer(this)] {
        if (call)
            call->end();
    });
}

void Call::answer(std::function<void()> deliver)
{
    if (!open())
        return;
    _state = State::Answering;
    const auto give = [this, deliver = std::move(deliver)] {
        // The hold was dropped while the answer was queued.
        if (_state == State::Ended)
            return;
        // Ended first, so dropping the hold inside `deliver` does nothing.
        end();
        deliver();
    };
    QMetaObject::invokeMethod(this, give, Qt::QueuedConnection);
}

void Call::end()
{
    if (std::exchange(_state, State::Ended) == State::Ended)
        return;
    emit ended();
    deleteLater();
}

Hold answerSoon(std::function<void()> deliver)
{
    auto* call = new Call(*QCoreApplication::instance());
    call->answer(std::move(deliver));
    return call->hold();
}

} // namespace desktop
