#include "fixture.h"

#include <QDateTime>

using ProgramTest = SandboxTest;

TEST_F(ProgramTest, PrintsTheDemoSignInAndEachOtp)
{
    EXPECT_EQ(readLine(), "demo sign-in: mobile 9000000001, password Demo@1234");
    act("auth/register", {{"mobile", "9876543210"}});
    EXPECT_EQ(readLine(), "OTP for 9876543210: " + lastOtp());
}

TEST_F(ProgramTest, KeepsItsStateAndItsClockAcrossARestartButNoSecret)
{
    signUp("9876543210");
    deposit(100);
    advance(86400);
    stop();

    for (const QFileInfo& entry : QDir(folder.path()).entryInfoList(QDir::Files)) {
        QFile file(entry.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(password) || bytes.contains(token.toUtf8()));
    }

    start();
    EXPECT_EQ(balance("balance"), 100);
    const QDateTime now = QDateTime::fromString(act("/sandbox/clock", {{"advance", 0}})["now"].toString(), Qt::ISODate);
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(now), 86400, 60);
}

TEST_F(ProgramTest, ExplainsInOneLineWhyItCannotStart)
{
    const QString other = folder.filePath("other");
    const std::pair<QStringList, const char*> cases[] = {
        {{"--data-dir", other, "--port", baseUrl.section(':', -1)}, "cannot listen on port"},
        {{"--data-dir", "/dev/null/data"}, "cannot use the folder"},
        {{"--data-dir", "/proc"}, "cannot use the folder"},
        {{"--data-dir", folder.path()}, "locked"},
        {{"--data-dir", other, "--port", "70000"}, "--port"},
        {{"--data-dir", other, "--colour"}, "colour"},
        {{}, "--data-dir"},
    };
    for (const auto& [arguments, words] : cases) {
        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(SANDBOX_PROGRAM, arguments);
        ASSERT_TRUE(second.waitForFinished(10'000)) << words;
        const QByteArray output = second.readAll();
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_THAT(output.toStdString(), testing::HasSubstr(words));
        EXPECT_EQ(output.count('\n'), 1) << output.constData();
    }
}

TEST_F(ProgramTest, ClosesBothServersForMaintenanceUntilItsTimeIsUp)
{
    signIn();
    act("/sandbox/maintenance", {{"seconds", 3600}});

    for (const char* endpoint : {"home/common", "/api/get-department"}) {
        const Response notice = get(endpoint);
        const auto timeAt = [&](const char* key) {
            return QDateTime::fromString(notice["data"][key].toString(), Qt::ISODate);
        };
        EXPECT_EQ(notice.httpStatus, 503);
        EXPECT_EQ(notice["message"], "Maintenance Mode");
        EXPECT_NEAR(timeAt("current_time").secsTo(timeAt("upcoming_online_time")), 3600, 60);
    }
    advance(3600);
    EXPECT_THAT(get("home/common"), Succeeds());
}

TEST_F(ProgramTest, OffersAnUpdateOnlyOnceOneIsPublished)
{
    EXPECT_EQ(ask("app/version")["Version"], "1.0.0");

    QFile package(folder.filePath("fantasy-vornik.apk"));
    ASSERT_TRUE(package.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    package.write("package");
    act("/sandbox/version", {{"version", "1.1.0"}});

    const QJsonValue release = ask("app/version");
    EXPECT_EQ(release["Version"], "1.1.0");
    EXPECT_EQ(get(release["Url"].toString()).body, "package");
}

TEST_F(ProgramTest, MakesAListAsLongAsAskedWithItsOwnRowsUntilUndone)
{
    signIn();
    const auto rowsOf = [&] { return post("users/leaderboard", {{"leaderboard_id", 1}})["data"].toArray(); };
    const QJsonArray own = rowsOf();
    ASSERT_GT(own.size(), 1);

    act("/sandbox/rows", {{"path", "users/leaderboard"}, {"rows", 1000}});
    const QJsonArray longer = rowsOf();
    ASSERT_EQ(longer.size(), 1000);
    EXPECT_EQ(longer[own.size()], own[0]);
    EXPECT_EQ(longer[999], own[999 % own.size()]);
    // A list inside `data`, named; other paths keep theirs.
    act("/sandbox/rows", {{"path", "matches/upcoming"}, {"rows", 50}, {"field", "Roles"}});
    EXPECT_EQ(ask("matches/upcoming")["Roles"].toArray().size(), 50);
    EXPECT_EQ(get("users/list-leaderboard")["leaderboard"].toArray().size(), 2);

    act("/sandbox/rows", {{"path", "users/leaderboard"}, {"rows", 0}});
    EXPECT_EQ(rowsOf(), own);
    EXPECT_EQ(post("/sandbox/rows", {{"path", "/users/leaderboard"}, {"rows", 5}}).httpStatus, 400);
}
