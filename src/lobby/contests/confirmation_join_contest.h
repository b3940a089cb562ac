#pragma once

#include "core/widgets/forms.h"
#include "core/widgets/show_break_time.h"
#include "lobby/contests/records.h"

namespace lobby {

/// Asks how many keys of a level to stake with the team in `GameManager::Joined_Team_ID`, and joins.
class ConfirmationJoinContest : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(int, keyGroup, 0)
    UI_CONTROL(ui::Label, join_level)
    UI_CONTROL(ui::Label, key_name)
    UI_CONTROL(ui::Label, total_Key)
    /// The lines on level 1 keys, which only level 2 has.
    UI_CONTROL(ui::Control, Level_1_Key)
    UI_CONTROL(ui::Label, level1key_req)
    UI_CONTROL(ui::InputField, key_Input)
    UI_CONTROL(ui::Button, inc_btn)
    UI_CONTROL(ui::Button, decrease_btn)
    UI_CONTROL(ui::Button, Button_Join)
    UI_CONTROL(ui::Button, Button_BuyKey)
    UI_CONTROL(ui::Button, btn_close)

public:
    explicit ConfirmationJoinContest(core::Screen* parent);

    /// Shows the dialog and loads the keys held at the level.
    void SetDetails(int level);

signals:
    void joined();
    /// The dialog has closed for the key purchase.
    void buyKeysAsked(const lobby::KeyViewResponceData& level);

private:
    void showLevel(const KeyViewResponceData& level);
    void showKeys(const std::vector<KeyViewResponceData>& keys);
    int count() const;
    void setCount(int wanted);
    void JoinContest();
    void buyKeys();

    KeyViewResponceData _level;
    core::ShowBreakTime breakTimeJoin{this};
    core::KeptText _kept{*this, key_Input};
};

} // namespace lobby
