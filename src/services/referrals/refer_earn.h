#pragma once

#include "services/referrals/refer_list.h"
#include "services/referrals/share_sheet.h"

namespace services {

/// Shows the user's referral code and its rewards, and shares an invitation that carries the code.
class Refer_Earn : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Label, referCode)
    UI_CONTROL(ui::Label, ReferredBonus)
    UI_CONTROL(ui::Label, FirstDepositBonus)
    UI_CONTROL(ui::Button, refer_code_btn)
    UI_CONTROL(ui::Button, shareBtn)
    UI_CONTROL(ui::Button, btn_whatsapp)
    UI_CONTROL(ui::Button, btn_referrals)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit Refer_Earn(core::Screen* parent);

private:
    void onShow() override { Refer_Earn_Data(); }
    void onHide() override;

    void Refer_Earn_Data();
    void CopyCode();
    void CreateReferralLink(const QString& referrerId);

    QString url;
    /// One link is asked for until it has been shared or the screen is left.
    Hold _sharing;
    ReferList _referrals{this};
    ShareSheet _shareSheet{this};
};

} // namespace services
