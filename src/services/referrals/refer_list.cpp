#include "services/referrals/refer_list.h"

#include "core/server/api.h"
#include "services/referrals/records.h"

namespace services {
namespace {

ReferredUser rowOf(const UserDetail& user)
{
    return {user.TeamName, QString("Level: %1").arg(user.Level), user.Deposit, user.KYC};
}

/// The totals of a page, and the rows of its users.
struct ReferralPage {
    UserReferral totals;
    std::vector<ReferredUser> rows;
};

ReferralPage pageOf(const UsersReferralsResponse& reply)
{
    const UserReferral& referrals = *reply.data;
    ReferralPage page{{referrals.Total_Referral, referrals.Total_Deposit, referrals.KYC, referrals.Keys_Earned}, {}};
    // A user with no referral is shown none, whatever the server sent.
    if (referrals.Total_Referral != 0)
        page.rows = ui::rowsOf(referrals.User, rowOf);
    return page;
}

} // namespace

ReferList::ReferList(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    backRuns(btn_back, [this] { hide(); });
}

void ReferList::ScrollRefrerDataManually()
{
    if (canRefresh)
        _pager.next();
}

void ReferList::onShow()
{
    noData = false;
    _pager.restart(std::bind_front(&ReferList::Refer_List, this));
}

void ReferList::onHide()
{
    canRefresh = false;
    referContener.clear();
}

scene::Task ReferList::Refer_List(int page)
{
    canRefresh = false;
    const QString path = api::query(ServerConfig::KEY_REFER_HISTORY, {QString("page=%1").arg(page), "per_page=4"});
    return start(_pager.bringingPage(api::get<UsersReferralsResponse>(path), pageOf,
                                     [this](const ReferralPage& page) { ReferListResponce(page.totals); }));
}

void ReferList::ReferListResponce(const UserReferral& referrals)
{
    Total_Referral.text = QString::number(referrals.Total_Referral);
    Total_Deposit.text = QString::number(referrals.Total_Deposit);
    KYC.text = QString::number(referrals.KYC);
    Keys_Earned.text = QString::number(referrals.Keys_Earned);

    noData = referrals.Total_Referral == 0;
    canRefresh = referContener.hasMore();
}

} // namespace services
