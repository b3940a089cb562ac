#pragma once

#include "core/widgets/forms.h"

namespace wallet {

/// Submits the PAN card's details for the server to check with DigiLocker. It keeps its texts between showings.
class PanCardDigi : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the hub")

    UI_CONTROL(ui::InputField, pancard_name)
    UI_CONTROL(ui::InputField, pancard_number)
    UI_CONTROL(ui::Button, dob)
    UI_CONTROL(ui::Label, dob_text)
    UI_CONTROL(ui::Button, btn_submit)
    UI_CONTROL(ui::Button, btn_Back)

public:
    explicit PanCardDigi(core::Screen* hub);

    void StartDigilocaker();

signals:
    void submitted();

private:
    core::KeptText _kept{*this, pancard_name, pancard_number};
};

} // namespace wallet
