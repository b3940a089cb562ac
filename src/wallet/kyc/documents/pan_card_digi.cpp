#include "wallet/kyc/documents/pan_card_digi.h"

#include "core/server/api.h"
#include "wallet/kyc/kyc_rules.h"

namespace wallet {

PanCardDigi::PanCardDigi(core::Screen* hub)
    : Screen(hub, core::Layer::Page)
{
    pancard_number.accept(ui::InputField::UpperCase);
    // Day first, unlike every other date that the server takes.
    dob.onClick([this] { pickDateOfBirth([this](QDate date) { dob_text.text = date.toString("dd-MM-yyyy"); }); });
    btn_submit.onClick([this] { StartDigilocaker(); });
    backRuns(btn_Back, [this] { hide(); });
}

void PanCardDigi::StartDigilocaker()
{
    const DigiPanRequest request{
        .PanNumber = pancard_number.text(),
        .Name = pancard_name.text(),
        .Dob = dob_text.text(),
    };
    if (const auto refusal = firstRefusal(request))
        return redToast(*refusal);
    start(api::post<AccountDetailsResponce>(ServerConfig::KEY_DIGIPAN, request)
              .holding(loading())
              .holding(btn_submit)
              .then([this](const auto& reply) {
                  hide();
                  greenToast(reply.message);
                  emit submitted();
              }));
}

} // namespace wallet
