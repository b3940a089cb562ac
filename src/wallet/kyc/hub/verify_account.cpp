#include "wallet/kyc/hub/verify_account.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "wallet/kyc/kyc_rules.h"

namespace wallet {
namespace {

KycStatus statusOf(bool verified)
{
    return verified ? KycStatus::Verified : KycStatus::ToDo;
}

} // namespace

VerifyAccount::VerifyAccount(ContactForm& mobileForm, ContactForm& emailForm, Otp_Verify& otpScreen)
    : Screen(otpScreen.context(), core::Layer::Page)
    , mobile_Verification_Panel(mobileForm)
    , email_Verification_Panel(emailForm)
{
    verifications.assign({{"mobile"}, {"email"}, {"adders"}, {"pan"}, {"bank"}});
    verifications.onRefresh([this] { ReferAccountDat6a(); });
    Back_Button.onClick([this] { Back(); });
    // The first press while the page's address is on its way closes a page that is not yet open, and the reply
    // still opens it; the next leaves the hub, which ends the request.
    backKeyRuns([this] {
        if (_pageRequest.running() && !std::exchange(_pageClosedEarly, true))
            return;
        Back();
    });

    select_mode.btn_quorlex.onClick([this] { QuorlexKYC(); });
    select_mode.btn_digi_locker.onClick([this] {
        select_mode.hide();
        GetDigiLockerURL();
    });
    select_mode.btn_manual_poup.onClick([this] {
        select_mode.hide();
        open(adders_Verification_Panel, addressMSG);
    });
    select_kyc_mode.btn_digi_locker.onClick([this] { openDigiLockerPan(); });
    select_kyc_mode.btn_manual_poup.onClick([this] {
        select_kyc_mode.hide();
        open(pan_Verification_Panel, panMSG);
    });

    connect(&adders_Verification_Panel, &DocumentForm::submitted, this, &VerifyAccount::Verify_Data);
    connect(&pan_Verification_Panel, &DocumentForm::submitted, this, &VerifyAccount::Verify_Data);
    connect(&Bank_Verifiction_Panel, &DocumentForm::submitted, this, &VerifyAccount::Verify_Data);
    connect(&digi_process, &PanCardDigi::submitted, this, &VerifyAccount::Verify_Data);
    connect(&otpScreen, &Otp_Verify::verifiedForHub, this, &VerifyAccount::Verify_Data);
    connect(&PageOpen, &core::OpenURLScreen::pageFinished, this, &VerifyAccount::OnpageFinsihed);
    reloadsAfterWrites([this] { Verify_Data(); });
}

void VerifyAccount::Verify_Data()
{
    _reload.end();
    _reload = start(api::get<AccountDetailsResponce>(ServerConfig::KEY_VERIFY_ACCOUNT_REQUEST)
                        .holding(loading())
                        .holding(verifications)
                        .needingData()
                        .then([this](const auto& reply) { SetDetailes(*reply.data); }));
}

void VerifyAccount::Back()
{
    hide();
    emit closed();
}

void VerifyAccount::verify(int row)
{
    switch (Row(row)) {
    case mobile:
        game().selectedway = core::KYCMobile::KYCPANEL;
        return mobile_Verification_Panel.show();
    case email:
        game().selected_way = core::KYCEmail::KYCPANEL;
        return email_Verification_Panel.show();
    case adders:
        return verifyAddress();
    case pan:
        return verifyPan();
    case bank:
        return Bank_Verify();
    }
}

void VerifyAccount::onShow()
{
    panMSG.clear();
    addressMSG.clear();
    Verify_Data();
}

void VerifyAccount::SetDetailes(const AccountDetails& data)
{
    _account = data;
    m_isMobileNumberVerified |= data.Mobile.Status;
    m_isEmailVerified |= data.Email.Status;
    if (data.Address.status == KycStatus::Rejected)
        addressMSG = data.Address.comment;
    if (data.Pancard.status == KycStatus::Rejected)
        panMSG = data.Pancard.comment;

    setRow(mobile, statusOf(data.Mobile.Status), QString::number(data.Mobile.Number, 'f', 0));
    setRow(email, statusOf(data.Email.Status), data.Email.Email);
    setRow(adders, data.Address.status, data.Address.doc_number, data.Address.message);
    setRow(pan, data.Pancard.status, data.Pancard.pan_number, data.Pancard.message);
    setRow(bank, data.Bank.status, data.Bank.acc_number, data.Bank.message);
}

void VerifyAccount::setRow(Row row, KycStatus status, const QString& value, const QString& rejection)
{
    const QString name = verifications.rows()[row].name;
    switch (status) {
    case KycStatus::ToDo:
        return verifications.set(row, {.name = name, .badge = ToDo, .tappable = true});
    case KycStatus::Pending:
        return verifications.set(row, {.name = name, .value = value, .badge = Pending});
    case KycStatus::Verified:
        return verifications.set(row, {.name = name, .value = value, .badge = Verified});
    case KycStatus::Rejected:
        return verifications.set(row, {.name = name, .value = rejection, .badge = Rejected, .tappable = true});
    }
}

void VerifyAccount::RemoveButton()
{
    verifications.assign(ui::rowsOf(verifications.rows(), [](VerificationRow row) {
        row.tappable = false;
        return row;
    }));
}

void VerifyAccount::ReferAccountDat6a()
{
    RemoveButton();
    Verify_Data();
}

bool VerifyAccount::passes(const core::Refusal& gate)
{
    if (gate)
        popup(*gate);
    return !gate;
}

bool VerifyAccount::passesContactGate() const
{
    return passes(contactGate(m_isEmailVerified, m_isMobileNumberVerified));
}

void VerifyAccount::verifyAddress()
{
    if (!passesContactGate())
        return;
    const bool partner = _account.QuorlexUserId > 0 && _account.QuorlexKycButton == "1";
    if (!partner && !_account.Address.digilocker)
        return open(adders_Verification_Panel, addressMSG);
    select_mode.btn_quorlex.visible = partner;
    select_mode.btn_digi_locker.visible = _account.Address.digilocker;
    select_mode.show();
}

void VerifyAccount::verifyPan()
{
    if (!passesContactGate())
        return;
    if (_account.Pancard.digilocker)
        select_kyc_mode.show();
    else
        open(pan_Verification_Panel, panMSG);
}

void VerifyAccount::Bank_Verify()
{
    if (passes(bankGate(_account)))
        Bank_Verifiction_Panel.show();
    if (_account.Bank.status == KycStatus::Rejected && passesContactGate())
        Bank_Verifiction_Panel.CommentShow(_account.Bank.comment);
}

void VerifyAccount::open(DocumentForm& form, const QString& comment)
{
    form.CommentShow(comment);
    form.show();
}

void VerifyAccount::openDigiLockerPan()
{
    if (_account.Pancard.status == KycStatus::Rejected) {
        if (!passes(contactGate(_account.Email.Status, _account.Mobile.Status)))
            return;
        digi_process.pancard_name.clear();
        digi_process.pancard_number.clear();
    }
    select_kyc_mode.hide();
    digi_process.show();
}

void VerifyAccount::GetDigiLockerURL()
{
    _pageClosedEarly = false;
    _pageRequest = start(api::post<DigiLockerURLResponse>(ServerConfig::KEY_DIGILOCKET_URL_REQUEST)
                             .readsOnly()
                             .holding(loading())
                             .then([this](const auto& reply) {
                                 if (!reply.data->RedirectUrl.isEmpty())
                                     PageOpen.Open("DigiLocker", reply.data->RedirectUrl);
                             }));
}

void VerifyAccount::OnpageFinsihed(const QUrl& url)
{
    if (!url.toString().contains("digilocker/callback"))
        return;
    PageOpen.hide();
    greenToast(Constants::MSG_DIGILOCKER);
}

void VerifyAccount::QuorlexKYC()
{
    const auto takenOver = [this](const auto& reply) {
        acknowledge(reply.message, [this] {
            select_mode.hide();
            Verify_Data();
        });
    };
    start(api::post<QuorlexKYCResponse>(ServerConfig::KEY_QUORLEX_KYC_REQUEST).holding(loading()).then(takenOver));
}

} // namespace wallet
