#include "services/more/more_screens.h"

#include "core/server/server_communication.h"
#include "core/state/game_manager.h"

namespace services {
namespace {

using Links = core::SidebarLinksResponce;

struct InformationPage {
    MoreScreens::Page number;
    const char* title;
    QString Links::*link;
};

constexpr auto informationPages = std::to_array<InformationPage>({
    {MoreScreens::PrivacyPolicy, "Privacy Policy", &Links::privacy_policy},
    {MoreScreens::Terms, "Terms and condition", &Links::terms_and_condition},
    {MoreScreens::FairPlay, "Fair play", &Links::fair_play},
    {MoreScreens::Legality, "Legality", &Links::legality},
    {MoreScreens::WithdrawTerms, "Withdraw Terms", &Links::withdraw_terms},
    {MoreScreens::Disclaimer, "Disclaimer", &Links::disclaimer},
    {MoreScreens::HowToPlay, "How to play?", &Links::how_to_play},
    {MoreScreens::PointsSystem, "Fantasy Points System", &Links::fantasy_point_system},
    {MoreScreens::Faqs, "FAQs", &Links::faq},
    {MoreScreens::Refunds, "Refund And Cancellation", &Links::RefundAndCancellation},
});

Links storedLinks()
{
    return core::Screen::game().GetWebLink().value_or(Links());
}

} // namespace

MoreScreens::MoreScreens(const core::Context& context)
    : Screen(context, core::Layer::Tab)
{
    btn_invite.onClick([this] { panel_invite.show(); });
    btn_verify.onClick([this] { OpenVerifyAccount(); });
    btn_gaming.onClick([this] { _gamingControls.show(); });
    btn_contact.onClick([this] { _contact.show(); });
    tds_panel_btn.onClick([this] { tdscontroller.show(); });
    bill_panel_btn.onClick([this] { emit gstReportRequested(); });
    setting.onClick([this] { settingPanel.show(); });
    btn_policies.onClick([this] { policies_panel.show(); });
    btn_about.onClick([this] { Open_AboutUs(); });
    Logout.onClick([] { server().Logout(); });
    connect(&policies_panel, &Policies::pageChosen, this, &MoreScreens::ExternalLinkCall);
}

void MoreScreens::ExternalLinkCall(int page)
{
    const auto* found = std::ranges::find(informationPages, page, &InformationPage::number);
    if (found == informationPages.end())
        return OpenWebview("Not Found !", {});
    OpenWebview(found->title, storedLinks().*found->link);
}

void MoreScreens::Open_AboutUs()
{
    OpenWebview("About Us", storedLinks().about_us);
}

void MoreScreens::OpenVerifyAccount()
{
    game().verifyAccount = core::VerifyAccountScreen::more;
    emit verificationRequested();
    hide();
}

void MoreScreens::OpenWebview(const QString& title, const QString& url)
{
    PageOpen.m_title.text = title;
    if (!url.isEmpty())
        PageOpen.Open(title, url);
}

} // namespace services
