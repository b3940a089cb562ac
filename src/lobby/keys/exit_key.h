#pragma once

#include "core/screen.h"
#include "lobby/keys/records.h"

namespace lobby {

/// Cashes out some of the keys held at one level.
class ExitKey : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Label, key_Name)
    UI_PROPERTY(int, keyGroup, 0)
    UI_CONTROL(ui::Label, Key_Amount)
    UI_CONTROL(ui::Label, key_qty)
    UI_CONTROL(ui::InputField, key_InputField)
    UI_CONTROL(ui::Button, inc_btn)
    UI_CONTROL(ui::Button, dec_btn)
    UI_CONTROL(ui::Label, key_PurchaseAmount)
    UI_CONTROL(ui::Button, Exit_Key)
    UI_CONTROL(ui::Button, btn_close)

public:
    explicit ExitKey(const core::Context& context);

    // Each shows the panel.
    /// `upDown` is 1 for the silver key and 2 for the gold.
    void ShowExitPanel(const HomeKey& key, int upDown);
    void Exit_KeyPanel(const KeyListResponseData& key);

signals:
    void redeemed();
    /// The user left without redeeming.
    void closed();

private:
    void open(int level, int held, int price, double reward);
    int chosen() const;
    void choose(qint64 keys);
    void CalculatAmount();
    void Exit();
    void Close();

    /// The keys held.
    int quantity = 0;
    /// The reward for one key.
    double value = 0;
};

} // namespace lobby
