/*
 * Walks a new user through the steps, moving `currentStep` first and `shownStep` after it, until
 * the tour is skipped or ended.
 */
#include "lobby/tutorial/tutorial_manager.h"

#include "core/state/preference_keys.h"

namespace lobby {
namespace {

constexpr int endStep = 5;
constexpr scene::Millis scrollDuration = 1s;

} // namespace

TutorialManager::TutorialManager(core::Screen* parent)
    : Screen(parent, core::Layer::Embedded)
{
    nextButton.onClick([this] { GoTo_NextStep(); });
    skipButton.onClick([this] { EndTutorial(); });
    END_Button.onClick([this] { EndTutorial(); });
}

void TutorialManager::startIfDue()
{
    // A missing preference counts as a new user, as 1 does; the 0 written by `EndTutorial` does
    // not.
    if (preferences().has(PreferenceKeys::IsNewUser) && preferences().number(PreferenceKeys::IsNewUser) != 1)
        return;
    currentStep = 0;
    showStep();
    show();
}

void TutorialManager::GoTo_NextStep()
{
    // From step 3, `currentStep` is 4 at once and `shownStep` follows a second later; from 4, both
    // become 5 together.
    currentStep = currentStep() + 1;
    if (currentStep() == endStep)
        showStep();
    else
        after(scrollDuration, [this] { showStep(); }).keep(nextButton.hold());
}

void TutorialManager::showStep()
{
    shownStep = currentStep();
    const bool atEnd = currentStep() == endStep;
    nextButton.visible = !atEnd;
    skipButton.visible = !atEnd;
    END_Button.visible = atEnd;
}

void TutorialManager::EndTutorial()
{
    preferences().setNumber(PreferenceKeys::IsNewUser, 0);
    hide();
    emit ended();
}

} // namespace lobby
