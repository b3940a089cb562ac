#include "core/startup/update_popup.h"
#include "support/app_test.h"

#include <QFile>

namespace {

constexpr auto packageUrl = "https://vornik.test/new.apk";

class StartupTest : public AppTest {
protected:
    void offerUpdate(const QByteArray& url = packageUrl)
    {
        emit phone.system.focusChanged(true);
        server.expectGet("app/version").reply(R"({"status":1,"data":{"Version":"1.0.10","Url":")" + url + "\"}}");
    }

    QString package() const { return phone.system.data.filePath("fantasy-vornik.apk"); }
};

TEST(Versions, CompareAsNumbersAndOnlyWhenWellFormed)
{
    EXPECT_TRUE(core::isOlderVersion("1.0.9", "1.0.10"));
    for (const char* newest : {"1.0", "1.0.0.0", "0.9.9", "2", "2.0.0.0.0", "2.0-beta", "2.0\n", ""})
        EXPECT_FALSE(core::isOlderVersion("1.0.0", newest)) << newest;
}

TEST_F(StartupTest, AnUpdateCanBeCancelledFailAndStillBeInstalled)
{
    openSignIn();
    offerUpdate();
    offerUpdate();
    tap("btn_download");
    const auto first = server.expectGet(packageUrl);
    EXPECT_THAT(server.waiting(), IsEmpty());
    first.progress(0.4);
    EXPECT_EQ(item("m_progressBar").property("value"), 0.4);
    tap("m_cancelButton");
    EXPECT_TRUE(first.dropped());

    tap("btn_download");
    server.expectGet(packageUrl).dropConnection();
    tap("m_cancelButton");
    tap("btn_download");
    server.expectGet(packageUrl).reply("package");

    EXPECT_THAT(phone.installer.installed, ElementsAre(package()));
    EXPECT_EQ(frontScreen(), "LoginController");
}

TEST_F(StartupTest, AnUpdateWaitsForThePermissionAndIsDeletedWhenAnotherSignedIt)
{
    phone.installer.permitted = false;
    phone.installer.mismatch = "another certificate";
    openSignIn();
    offerUpdate();
    tap("btn_download");
    server.expectGet(packageUrl).reply("package");
    EXPECT_TRUE(sees("Please enable install permission and return to the app to install."));
    EXPECT_EQ(phone.installer.permissionRequests, 1);

    phone.installer.permitted = true;
    offerUpdate();
    EXPECT_TRUE(sees("Error: another certificate"));
    EXPECT_FALSE(QFile::exists(package()));
    EXPECT_THAT(phone.installer.installed, IsEmpty());
}

TEST_F(StartupTest, AnUpdateThatWaitsForThePermissionOutlivesASecondDownload)
{
    phone.installer.permitted = false;
    openSignIn();
    offerUpdate();
    tap("btn_download");
    server.expectGet(packageUrl).reply("package");
    tap("btn_closeMessage");

    tap("btn_download");
    server.expectGet(packageUrl).progress(0.5);
    tap("m_cancelButton");
    tap("btn_download");
    server.expectGet(packageUrl).dropConnection();
    EXPECT_TRUE(QFile::exists(package()));

    phone.installer.permitted = true;
    offerUpdate();
    EXPECT_THAT(phone.installer.installed, ElementsAre(package()));
}

TEST_F(StartupTest, AnUpdateIsNotFetchedInTheClear)
{
    openSignIn();
    offerUpdate("http://vornik.test/new.apk");
    tap("btn_download");
    EXPECT_THAT(server.waiting(), IsEmpty());
}

TEST_F(StartupTest, TheClientsStayOffWhenTheirCheckFails)
{
    phone.push.failure = "no push services";
    openSignIn();
    EXPECT_FALSE(phone.crashReports.enabled || phone.links.open || phone.preferences.has("fcm_token"));

    phone.push.failure.clear();
    openSignIn();
    EXPECT_TRUE(phone.crashReports.enabled);
    EXPECT_EQ(phone.preferences.text("fcm_token"), "push-token");
    EXPECT_THAT(log.filter("push-token"), IsEmpty());
}

TEST_F(StartupTest, ALinkStoresItsInviterOrElseItsCampaign)
{
    openSignIn();
    const device::LinkProperties campaign{.controlParameters = {{"$campaign_id", "spring"}}};
    phone.links.open({.canonicalIdentifier = "referral/install"}, campaign, {});
    phone.links.open({.canonicalIdentifier = "install"}, campaign, "failed");
    EXPECT_FALSE(phone.preferences.has("refercode_id") || phone.preferences.has("branch_install"));

    phone.links.open({.canonicalIdentifier = "referral/content/A1", .metadata = {{"referrer_id", "A1"}}}, {}, {});
    phone.links.open({.canonicalIdentifier = "install"}, campaign, {});
    EXPECT_EQ(phone.preferences.text("refercode_id"), "A1");
    EXPECT_EQ(phone.preferences.text("branch_install"), "spring");
}

} // namespace
