#pragma once

#include "core/screen.h"
#include "core/widgets/pager.h"

namespace services {

struct UserReferral;

struct ReferredUser {
    QString teamName;
    QString level;
    bool deposit = false;
    bool kyc = false;
};
BOOST_DESCRIBE_STRUCT(ReferredUser, (), (teamName, level, deposit, kyc))

/// The users who signed up with this user's code, and their totals. Pages follow as the list is scrolled.
class ReferList : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Label, Total_Referral)
    UI_CONTROL(ui::Label, KYC)
    UI_CONTROL(ui::Label, Total_Deposit)
    UI_CONTROL(ui::Label, Keys_Earned)
    UI_LIST(ReferredUser, referContener)
    /// The server has said that there is nobody.
    UI_PROPERTY(bool, noData, false)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit ReferList(core::Screen* parent);

    /// The view is near the end of its rows.
    Q_INVOKABLE void ScrollRefrerDataManually();

private:
    void onShow() override;
    void onHide() override;

    scene::Task Refer_List(int page);
    /// The page's totals, once its rows are in the list.
    void ReferListResponce(const UserReferral& referrals);

    /// Only rows that arrive set it, so a page that failed is not asked for again by itself.
    bool canRefresh = false;
    /// The list goes on until a page brings no row at all.
    core::Pager<ReferredUser> _pager{referContener, 1};
};

} // namespace services
