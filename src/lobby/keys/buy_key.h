#pragma once

#include "core/widgets/forms.h"
#include "core/widgets/show_break_time.h"
#include "lobby/keys/records.h"
#include "platform/ui/list.h"

namespace lobby {

struct CouponRow {
    QString code;
    QString terms;
    QString uses;
    QString validity;
};
BOOST_DESCRIBE_STRUCT(CouponRow, (), (code, terms, uses, validity))

/// Sells keys of one level, paid from the deposit and winning balances, and then returns to whoever opened it.
class BuyKey : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Label, key_Name)
    UI_PROPERTY(int, keyGroup, 0)
    UI_CONTROL(ui::Label, key_price_text)
    UI_CONTROL(ui::Label, available_coin_text)
    UI_CONTROL(ui::InputField, key_InputField)
    UI_CONTROL(ui::Button, inc_btn)
    UI_CONTROL(ui::Button, dec_btn)
    UI_CONTROL(ui::InputField, key_coupon)
    UI_CONTROL(ui::Button, code_apply)
    UI_CONTROL(ui::Button, remove_coupon)
    UI_CONTROL(ui::Label, benefit)
    UI_CONTROL(ui::Label, m_availableOfferText)
    UI_LIST(CouponRow, coupons)
    UI_CONTROL(ui::Label, key_PurchaseAmount)
    UI_CONTROL(ui::Button, Buy_Key)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit BuyKey(const core::Context& context);

    // Each shows the panel, and notes where the purchase and a deposit are to return to.
    void ShowBuyPanel(const HomeKey& key);
    void Buy_KeyPanel(const KeyListResponseData& key);
    void Key_BuyContest(const LevelData& level);
    void Buy_Key_JoinContest(const KeyViewResponceData& key);

    scene::Task MyBalanceRequest();

    Q_INVOKABLE void CopyCouponCode(int index);
    Q_INVOKABLE void CouponCodeApplyFromListedCoupon(int index);

signals:
    /// Keys were bought from Home.
    void eventOnBuyKey(bool bought);
    void boughtFromMyKeys();
    void boughtFromLevelRow();
    void boughtFromJoinDialog();
    /// The balance is short of the total by `missing` rupees. The panel stays open.
    void depositNeeded(double missing);
    /// The user left without buying.
    void closed();

private:
    void onShow() override;
    void onFocus(bool focused) override;

    void open(core::KeyBuy opener, core::addcash afterDeposit, int ladderId);
    void showLevel(int level, int price);
    int quantity() const;
    qint64 total() const;
    void setQuantity(qint64 keys);
    void IncreaseKey();
    void DecreaseKey();
    void CalculatAmount();

    void Buy();
    void returnToOpener();
    void Close();

    void requestCoupons(int ladderId);
    void CouponCodeApply();
    void applyCoupon(std::function<void()> applied = {});
    void Clear_Code();

    double balance = 0;
    /// The price of one key.
    int value = 0;
    /// The coupon that the server has accepted, which is not always what the field holds.
    QString couponCode;
    scene::Task _balanceRequest;
    core::ShowBreakTime buyKeyBreak{this};
    core::KeptText _kept{*this, key_InputField, key_coupon};
};

} // namespace lobby
