#pragma once

#include "core/widgets/open_url_screen.h"
#include "services/gaming/gaming_controls.h"
#include "services/more/policies.h"
#include "services/more/setting.h"
#include "services/referrals/refer_earn.h"
#include "services/support/contact_us.h"
#include "services/tds/tds_controller.h"

namespace services {

/// The More tab: the way to the information pages and to every service for the player.
class MoreScreens : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Button, btn_invite)
    UI_CONTROL(ui::Button, btn_verify)
    UI_CONTROL(ui::Button, btn_gaming)
    UI_CONTROL(ui::Button, btn_contact)
    UI_CONTROL(ui::Button, tds_panel_btn)
    UI_CONTROL(ui::Button, bill_panel_btn)
    UI_CONTROL(ui::Button, setting)
    UI_CONTROL(ui::Button, btn_policies)
    UI_CONTROL(ui::Button, btn_about)
    UI_CONTROL(ui::Button, Logout)

public:
    enum Page {
        PrivacyPolicy = 1,
        Terms,
        FairPlay,
        Legality,
        WithdrawTerms,
        Disclaimer,
        HowToPlay,
        PointsSystem,
        Faqs,
        Refunds,
    };
    Q_ENUM(Page)

    explicit MoreScreens(const core::Context& context);

    /// Opens the information page of that number, when its link is known.
    Q_INVOKABLE void ExternalLinkCall(int page);

signals:
    void verificationRequested();
    void gstReportRequested();

private:
    void Open_AboutUs();
    void OpenVerifyAccount();
    void OpenWebview(const QString& title, const QString& url);

    core::OpenURLScreen PageOpen{this};
    Policies policies_panel{this};
    Setting settingPanel{this};
    Refer_Earn panel_invite{this};
    GamingControls _gamingControls{this};
    Contact_Us _contact{this};
    Tdscontroller tdscontroller{this};
};

} // namespace services
