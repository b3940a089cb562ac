#include "services/referrals/refer_earn.h"

#include "core/server/api.h"
#include "services/referrals/records.h"

namespace services {
namespace {

QString invitationText(const QString& code)
{
    return "Hello Friend! Get in on the fantasy sports action with FantasyVornik. Sign up using my referral code "
        + code + " for an exclusive bonus. Can't wait to compete with you!";
}

device::LinkContent linkContent(const QString& code)
{
    return {
        .canonicalIdentifier = "referral/content/" + code,
        .title = "Refer and Earn",
        .description = invitationText(code),
        .contentIndexMode = 1,
        .metadata = {{"referrer_id", code}, {"campaign", "refer_and_earn"}, {"feature", "referral"}},
    };
}

device::LinkProperties linkProperties(const QString& code, const core::Settings& settings)
{
    return {
        .tags = {"referral"},
        .feature = "invite",
        .channel = settings.inviteChannel,
        .stage = "2",
        .controlParameters = {{"$desktop_url", settings.websiteUrl},
                              {"$ios_url", settings.websiteUrl},
                              {"$android_url", settings.packageUrl},
                              {"$deeplink_path", "referral/landing" + code},
                              {"referrer_id", code}},
    };
}

} // namespace

Refer_Earn::Refer_Earn(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    ReferredBonus.text = "Get Level 1 Key When Friend Completes KYC";
    FirstDepositBonus.text = "Get 3 Level 1 Keys On First Deposit";
    refer_code_btn.enabled = false;
    shareBtn.hide();
    btn_whatsapp.hide();

    refer_code_btn.onClick([this] { CopyCode(); });
    shareBtn.onClick([this] { CreateReferralLink(referCode.text()); });
    btn_whatsapp.onClick([this] { openAddress(url); });
    btn_referrals.onClick([this] { _referrals.show(); });
    backRuns(btn_back, [this] { hide(); });
}

void Refer_Earn::onHide()
{
    _sharing.release();
    shareBtn.hide();
}

void Refer_Earn::Refer_Earn_Data()
{
    start(api::get<Refer_EarnDetailsResponce>(ServerConfig::KEY_REFER_EARN_DETAILS).then([this](const auto& reply) {
        referCode.text = reply.data->ReferCode;
        url = reply.data->WhatsappLink;
        refer_code_btn.enabled = !referCode.text().isEmpty();
        shareBtn.visible = refer_code_btn.enabled();
        btn_whatsapp.visible = !url.isEmpty();
    }));
}

void Refer_Earn::CopyCode()
{
    device().system.setClipboard(referCode.text());
    greenToast("Copied refer code" + referCode.text());
}

void Refer_Earn::CreateReferralLink(const QString& referrerId)
{
    _sharing = shareBtn.hold();
    const auto ask = [&](auto done) {
        return device().links.createShortLink(linkContent(referrerId), linkProperties(referrerId, context().settings),
                                              done);
    };
    await(ask, [this, referrerId](const QString& link, const QString& error) {
        if (!error.isEmpty())
            return;
        _sharing.release();
        _shareSheet.Open("refer", invitationText(referrerId) + '\n' + link + "?code=" + referrerId);
    });
}

} // namespace services
