/*
 * Drives the app with random actions while some replies are spoiled, and checks at intervals that
 * it can still be brought to rest. A step picks an action and gives it to note, which records it,
 * runs it and settles. Settling hands the app's queued requests to answer, where the faults are
 * drawn. Actions and faults share one generator seeded by the test's parameter, so adding or
 * moving a draw changes every walk after it.
 */
#include "stress.h"
#include "support/view_search.h"

#include <random>

namespace {

// A multiple of the 125 steps between checks, so the fourth and last check comes after the final
// step. Another length would leave the last steps unchecked.
constexpr int stepsOfAWalk = 500;

/// Taps, types, backs out, pauses and waits at random, with faults mixed into the replies.
class RandomWalk : public Stress, public testing::WithParamInterface<int> {
protected:
    void step()
    {
        // One roll chooses the action, and the limits below add up: 12 in 100 go back, 6 wait, 2
        // pause. While the sign-in button can be tapped, rolls under 40 sign in, which leaves 38
        // for a touch instead of 78.
        const int roll = below(100);
        if (canTap("Button_SignIn") && roll < 40)
            return note("sign in", [this] {
                type("IF_email_mobile_InputText", demoMobile);
                type("IF_password_Text", demoPassword);
                tap("Button_SignIn");
            });
        if (roll < 78)
            return touchSomething();
        if (roll < 90)
            return note("back", [this] { pressBack(); });
        // One second is listed twice, so it comes up half the time.
        if (roll < 96)
            return note("wait", [this] { advance(oneOf<std::chrono::seconds>({1s, 1s, 2s, 21s})); });
        if (roll < 97)
            return note("jump", [this] { advanceWorld(oneOf<std::chrono::seconds>({35s, 200s, 400s})); });
        if (roll < 98)
            return note("link", [this] { emit phone.system.linkReceived("fantasyvornik://event?status=success"); });
        // Focus goes before the pause and returns after it. The second in between lets timers fall
        // due while the app is paused.
        note("pause", [this] {
            emit phone.system.focusChanged(false);
            emit phone.system.pausedChanged(true);
            advance(1s);
            emit phone.system.pausedChanged(false);
            emit phone.system.focusChanged(true);
        });
    }

    bool faulty = true;
    QStringList steps;

private:
    int below(qsizetype limit) { return int(_dice() % limit); }
    template <class T>
    T oneOf(const QList<T>& choices)
    {
        return choices[below(choices.size())];
    }

    void note(const QString& what, const std::function<void()>& act)
    {
        // Noted before it runs, so a step that throws is still in the list, under the screen it
        // started from.
        steps.append(frontScreen() + ": " + what);
        act();
        settle();
    }

    void touchSomething()
    {
        QList<QQuickItem*> targets = view::shownItems(root());
        targets.removeIf([](const QQuickItem* each) { return !each->isEnabled() || !view::takesTaps(*each); });
        if (targets.isEmpty())
            return note("wait", [this] { advance(1s); });

        const QPointer target = oneOf(targets);
        // Driver::tap throws when a target cannot be tapped, so such a target is passed over and
        // the step does nothing.
        if (!view::whyNotTappable(*target).isEmpty() || !target)
            return;
        if (!target->inherits("QQuickTextInput") && !target->inherits("QQuickTextEdit"))
            return note("tap " + target->objectName(), [&] { tap(*target); });

        // typeOver clears the field first, so the empty text empties it.
        const auto text = oneOf<QString>({"", "0", "1", "2", "500", "99999999999", "123456", "9876543210",
                                          "a@example.com", "ABCDE1234F", "BRONZE10", "Tall Order", "<b>₹</b> 😀"});
        note(QString("type '%1' into %2").arg(text, target->objectName()), [&] {
            tap(*target);
            typeOver(text);
        });
    }

    void answer(Saboteur::Call& call) override
    {
        std::optional<Fault> fault;
        // Only requests with an endpoint name are spoiled, so pictures and documents arrive sound.
        // The dice come last in the condition: with faults off, nothing is drawn here.
        if (faulty && !endpointOf(call.request).isEmpty() && below(100) < 6) {
            fault = Fault(below(faultCount));
            steps.append(QString("  %1: %2").arg(endpointOf(call.request), nameOf(*fault)));
        }
        deliver(call, askSandbox(call.request), fault);
    }

    void SetUp() override
    {
        saboteur.goesOffline = [this] { return faulty && below(200) == 0; };
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        photo.save(phone.gallery.picks = phone.system.downloads.filePath("photo.png"));
    }

    void TearDown() override
    {
        // With fewer than 30 steps the start is negative, and mid then returns the whole list.
        if (HasFailure())
            std::cout << "Seed " << GetParam() << ", last steps:\n"
                      << qPrintable(steps.mid(steps.size() - 30).join('\n')) << '\n';
    }

    std::mt19937 _dice{unsigned(GetParam())};
};

TEST_P(RandomWalk, EndsWithinReachOfHomeOrTheSignInPanel)
{
    // Faults stay off on the way in, and again during each check, so a failure there is not the
    // work of a fresh fault.
    faulty = false;
    openAsDemo();
    for (int taken = 1; taken <= stepsOfAWalk && !HasFailure(); ++taken) {
        faulty = true;
        step();
        if (taken % 125 == 0) {
            faulty = false;
            expectNotStuck();
        }
    }
}

/// A longer run sets VORNIK_WALKS to the number of seeds.
INSTANTIATE_TEST_SUITE_P(, RandomWalk, testing::Range(0, std::max(4, qEnvironmentVariableIntValue("VORNIK_WALKS"))));

} // namespace
