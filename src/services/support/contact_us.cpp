#include "services/support/contact_us.h"

#include "core/server/api.h"

namespace services {
namespace {

QString callAddress(QString number)
{
    number.remove(u' ');
    return QUrl(number).scheme().isEmpty() ? "tel:" + number : number;
}

} // namespace

Contact_Us::Contact_Us(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    showDetails({});
    btn_support.onClick([this] { panel_support.show(); });
    backRuns(btn_back, [this] { hide(); });
}

void Contact_Us::Contect_Data()
{
    start(api::get<Contect_Us_DetailsResponce>(ServerConfig::KEY_CONTECT_US_DETAILS).then([this](const auto& reply) {
        showDetails(*reply.data);
    }));
}

void Contact_Us::showDetails(const Contect_Us_Details& details)
{
    emailText.text = details.Email;
    mobileNumber.text = details.Mobile;
    offer(btn_email, "mailto:" + details.Email, details.EmailStatus != "0" && !details.Email.isEmpty());
    offer(btn_call, callAddress(details.Mobile), details.MobileStatus != "0" && !details.Mobile.isEmpty());
    offer(btn_Instagram, details.Instagram, !details.Instagram.isEmpty());
    offer(btn_youtube, details.Youtube, !details.Youtube.isEmpty());
    offer(btn_twitter, details.Twitter, !details.Twitter.isEmpty());
    offer(btn_facebook, details.Facebook, !details.Facebook.isEmpty());
}

void Contact_Us::offer(ui::Button& button, const QString& address, bool available)
{
    button.visible = available;
    button.onClick([this, address] { openAddress(address); });
}

} // namespace services
