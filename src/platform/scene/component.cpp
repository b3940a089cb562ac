/*
 * Runs delays, repeats and countdowns as tasks on the clock's timers. `begin()` puts a task's
 * holds into `_tasks`, their lasting owner, while a `Task` points to them weakly, so dropping the
 * entry ends the task and gives back its timer.
 */
#include "platform/scene/component.h"

namespace scene {
namespace {

struct Repeater {
    Clock& clock;
    Task task;
    std::function<Millis()> nextDelay;
    std::function<void(const Task&)> step;
    Hold timer = {};
};

// The callback holds the repeater weakly, as the repeater owns the timer that keeps the callback.
// `self` then keeps it alive through `step`, even if that ends the task.
void arm(const std::shared_ptr<Repeater>& repeater)
{
    repeater->timer = repeater->clock.schedule(repeater->nextDelay(), [weak = std::weak_ptr(repeater)] {
        const auto self = weak.lock();
        self->step(self->task);
        if (self->task.running())
            arm(self);
    });
}

} // namespace

Component::Component(Clock& clock)
    : _clock(clock)
{
}

Component::~Component()
{
    endTasks();
}

Task Component::begin()
{
    auto holds = std::make_shared<Task::Holds>();
    holds->disown = [this](const Task::Holds* ended) {
        std::erase_if(_tasks, [ended](const auto& each) { return each.get() == ended; });
    };
    Task task;
    task._holds = holds;
    _tasks.push_back(std::move(holds));
    return task;
}

Task Component::after(Millis delay, std::function<void()> run)
{
    return await([&](auto done) { return _clock.schedule(delay, done); }, std::move(run));
}

Task Component::every(Millis interval, std::function<void()> run)
{
    return repeat([interval] { return interval; }, [run = std::move(run)](const Task&) { run(); });
}

Task Component::countdown(Deadline deadline, std::function<void(qint64)> tick, std::function<void()> done)
{
    tick(deadline.wholeSecondsLeft());
    // With 2500 ms left the count reads 2 and the wait is 500 ms; at 2000 ms it reads 1 and the
    // wait is 1000 ms.
    const auto untilNextSecond = [deadline] { return deadline.left() - deadline.wholeSecondsLeft() * 1s; };
    return repeat(untilNextSecond, [deadline, tick = std::move(tick), done = std::move(done)](const Task& task) {
        tick(deadline.wholeSecondsLeft());
        // `tick` may have ended the task, and then `done` must not run.
        if (!deadline.passed() || !task.running())
            return;
        task.end();
        if (done)
            done();
    });
}

void Component::endTasks()
{
    const auto ended = std::exchange(_tasks, {});
}

Task Component::repeat(std::function<Millis()> nextDelay, std::function<void(const Task&)> step)
{
    const Task task = begin();
    const auto repeater = std::make_shared<Repeater>(Repeater{_clock, task, std::move(nextDelay), std::move(step)});
    arm(repeater);
    task.keep(Hold([repeater] { repeater->timer.release(); }));
    return task;
}

} // namespace scene
