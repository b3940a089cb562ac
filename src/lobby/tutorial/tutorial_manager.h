#pragma once

#include "core/screen.h"

namespace lobby {

/// The tour of Home that a new user gets once. Home's view draws it over the road.
class TutorialManager : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Home")

    /// The step that the road glides to. The end step comes after the last of the explained steps.
    UI_PROPERTY(int, currentStep, 0)
    /// The step that is explained, which follows once the road has arrived.
    UI_PROPERTY(int, shownStep, 0)
    UI_CONTROL(ui::Button, nextButton)
    UI_CONTROL(ui::Button, skipButton)
    UI_CONTROL(ui::Button, END_Button)

public:
    explicit TutorialManager(core::Screen* parent);

    void startIfDue();

signals:
    void ended();

private:
    void GoTo_NextStep();
    void showStep();
    void EndTutorial();
};

} // namespace lobby
