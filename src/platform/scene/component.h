#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/task.h"

#include <QObject>
#include <QQmlEngine>

namespace scene {

/// An object that owns tasks: delays, timers, countdowns and requests that never outlive it.
class Component : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Component(Clock& clock);
    ~Component() override;

    Clock& clock() const { return _clock; }

    /// A running task with nothing in it yet.
    Task begin();

    /// Runs a prepared job, such as `api::get(...)`, as a task.
    template <class Job>
    Task start(Job&& job)
    {
        const Task task = begin();
        job.run(task);
        return task;
    }

    /// Waits for one answer of the device: `ask` is given the callback to pass on and returns the call's hold.
    template <class Ask, class Callback>
    Task await(Ask ask, Callback answered)
    {
        const Task task = begin();
        task.keep(ask(task.endingWith(std::move(answered))));
        return task;
    }

    Task after(Millis delay, std::function<void()> run);
    Task atEndOfFrame(std::function<void()> run) { return after(0ms, std::move(run)); }
    /// The first run comes after one interval.
    Task every(Millis interval, std::function<void()> run);

    /// Calls `tick` now and whenever the whole seconds left change, then `done` when the deadline has passed.
    Task countdown(Deadline deadline, std::function<void(qint64 seconds)> tick, std::function<void()> done = {});

    void endTasks();

private:
    Task repeat(std::function<Millis()> nextDelay, std::function<void(const Task&)> step);

    Clock& _clock;
    std::vector<std::shared_ptr<Task::Holds>> _tasks;
};

/// Gives a class the static `instance` through which others reach its one living object.
template <class Self>
class Single {
public:
    static inline Self* instance = nullptr;

    Q_DISABLE_COPY_MOVE(Single)

protected:
    // Only the address is taken; the object is still being built.
    __attribute__((no_sanitize("vptr"))) Single() { instance = static_cast<Self*>(this); }
    ~Single() { instance = nullptr; }
};

} // namespace scene
