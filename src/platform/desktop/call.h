#pragma once

#include "platform/hold.h"

#include <QObject>

namespace desktop {

/// A call to a service that is under way, and the parent of whatever works on it. It keeps the promise of
/// `device::Service`: one answer, later, on the main thread, and none once its hold has been dropped.
class Call : public QObject {
    Q_OBJECT

public:
    /// The call deletes itself when it has ended, and goes unanswered with its owner.
    explicit Call(QObject& owner);

    Hold hold();
    /// Only the first answer is given.
    void answer(std::function<void()> deliver);
    bool open() const { return _state == State::Open; }

signals:
    /// Answered or abandoned: the work can stop.
    void ended();

private:
    void end();

    enum class State { Open, Answering, Ended };
    State _state = State::Open;
};

/// For a call whose answer is known at once.
Hold answerSoon(std::function<void()> deliver);

} // namespace desktop
