#pragma once

#include "core/screen.h"

namespace signin {

/// Asks a user of the partner platform whether the profile held there may be taken over.
class Quorlex : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Button, Button_Agree)
    UI_CONTROL(ui::Button, Button_Decline)

public:
    explicit Quorlex(core::Screen* parent);

private:
    void answer(bool agreed);
    void JoinWithQuorlex();
};

} // namespace signin
