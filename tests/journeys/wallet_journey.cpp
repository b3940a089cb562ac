#include "support/gst_report.h"
#include "support/journey.h"

#include <QDir>
#include <QProcess>
#include <QQuickItem>

namespace {

class WalletJourney : public Journey {
protected:
    void SetUp() override
    {
        openAsDemo();
        tap("HomeBottomBar/wallet");
    }

    int rowCount() { return item("transactionContener").property("count").toInt(); }

    void expectASecondPage()
    {
        ASSERT_EQ(rowCount(), 20);
        item("transactionContener/19");
        tap("loadMore");
        EXPECT_GT(rowCount(), 20);
    }

    QString filterBy(const QString& type)
    {
        choose("transaction_type", type);
        tap("apply_filter");
        return textOf("transactionContener/0/tittle");
    }
};

TEST_F(WalletJourney, CashIsAddedThroughTheGatewayWithACoupon)
{
    snap("wallet");
    tap("MyBalance/Button_AddCash");
    tapText("+250");
    type("coupon_InputField", "topup10");
    tap("Button_applyCode");
    advance(2s);
    snap("add-cash");
    tap("Button_AddCash");

    ASSERT_EQ(phone.system.opened.size(), 1);
    const QString page = fetch(phone.system.opened.first() + "/pay", "POST").body;
    emit phone.system.linkReceived(QRegularExpression(R"(fantasyvornik://[^"]+)").match(page).captured());
    settle();
    EXPECT_EQ(toastText(), "Payment Success !");
    EXPECT_EQ(textOf("depositBalance"), "₹ 5960.00");
    EXPECT_EQ(textOf("bonus"), "₹ 226.00");
}

TEST_F(WalletJourney, WinningsAreWithdrawn)
{
    tap("Button_Withdrawal");
    type("amount", "1500");
    snap("withdraw");
    tap("Button_Withdraw");
    tap("Button_Yes");
    EXPECT_EQ(textOf("winning"), "₹ 26000.00");
}

TEST_F(WalletJourney, BothHistoriesArePagedAndFiltered)
{
    tap("btn_transactionHistory");
    tap("transactionContener/1/tittle");
    snap("transaction-history");
    expectASecondPage();
    tap("btn_filter");
    tapText("Timed");
    tap("from_date");
    pickDate(clock.now().date().addDays(-60));
    tap("to_date");
    tap("DatePicker/ok");
    snap("history-filter");
    EXPECT_TRUE(filterBy(" Exit Key").contains("Redeemed"));

    pressBack();
    tap("btn_keyHistory");
    snap("key-history");
    expectASecondPage();
    tap("btn_filter");
    EXPECT_TRUE(filterBy("Win Key").startsWith("Won"));

    tap("transactionContener/0");
    ASSERT_EQ(frontScreen(), "KeyHistoryDetails");
    snap("won-contests");
    const QString team = textOf("winningContestDetailsContainer/0/opponent/team_Name");
    tap("winningContestDetailsContainer/0/opponent");
    EXPECT_TRUE(frontScreen().endsWith("Preview"));
    EXPECT_FALSE(isShown("Button_EditTeam"));
    snap("won-contest-team");
    pressBack();
    tap("winningContestDetailsContainer/0/user");
    EXPECT_TRUE(frontScreen().endsWith("Preview"));
    pressBack();
    tap("winningContestDetailsContainer/0/Button_Compare_Team");
    EXPECT_EQ(frontScreen(), "CompareTeam");
    pressBack();
    EXPECT_EQ(frontScreen(), "KeyHistoryDetails");
    pressBack();
    EXPECT_EQ(frontScreen(), "KeyHistory");
    EXPECT_FALSE(team.isEmpty());
}

TEST_F(WalletJourney, AnInvoiceIsSavedAsAPdf)
{
    openGstReport(*this);
    snap("gst-report-empty");
    tap("btn_fromdate");
    pickDate(clock.now().date().addDays(-60));
    tap("btn_todate");
    tap("DatePicker/ok");
    tap("btn_filter");
    snap("gst-report");
    tap("invoices/0/download");

    const QFileInfoList saved = QDir(phone.system.downloadFolder()).entryInfoList({"GST_*.pdf"});
    ASSERT_EQ(saved.size(), 1);
    // A PDF reader takes it whole.
    QProcess reader;
    reader.start("pdftotext", {saved.first().filePath(), "-"});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    EXPECT_FALSE(reader.readAllStandardOutput().trimmed().isEmpty());
}

} // namespace
