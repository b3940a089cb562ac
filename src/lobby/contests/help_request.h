#pragma once

#include "core/widgets/forms.h"

namespace lobby {

/// Files a support ticket about one contest, over whichever screen holds the contest's card.
class HelpRequest : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::InputField, messageInput)
    UI_CONTROL(ui::Button, submitBtn)
    UI_CONTROL(ui::Button, cancelBtn)

public:
    explicit HelpRequest(core::Screen* parent);

    /// Shows the popup, empty, for the contest.
    void open(int contestId);

private:
    void submit();

    int _contestId = 0;
    core::KeptText _kept{*this, messageInput};
};

} // namespace lobby
