#include "desktop_test.h"

#include "platform/desktop/crash_file.h"
#include "platform/desktop/link_inbox.h"

#include <QDirIterator>
#include <QSignalSpy>

#include <thread>

#include <unistd.h>

using testing::HasSubstr;

using DataFolderTest = DesktopTest;

TEST_F(DataFolderTest, PreferencesReachTheDiskAndComeBackExactly)
{
    const QMap<QString, QString> values{{"UserName", " Āsha, \"A\"\n=;"},
                                        {"username", "@Invalid()"},
                                        {"PlayerData", R"({"ID":7,"Image":"a\\b"})"},
                                        {"empty", ""}};
    for (const auto& [key, value] : values.asKeyValueRange())
        device().preferences.setText(key, value);
    settle();

    // Qt caches a settings file by its path, so only a copy shows what really is on the disk.
    const QString original = options.dataFolder + "/preferences.ini";
    EXPECT_FALSE(QFile::permissions(original) & QFile::ReadOther);
    options.dataFolder = scratch.path();
    QFile::copy(original, scratch.filePath("preferences.ini"));
    restart();

    for (const auto& [key, value] : values.asKeyValueRange()) {
        EXPECT_TRUE(device().preferences.has(key));
        EXPECT_EQ(device().preferences.text(key), value);
    }
    device().preferences.clear();
    EXPECT_EQ(readFile(scratch.filePath("preferences.ini")), "");
}

TEST_F(DataFolderTest, WhatIsSetJustBeforeTheAppEndsIsStillWritten)
{
    device().preferences.setText("UserName", "Asha");
    device().preferences.clear();
    device().preferences.setNumber("UserId", 7);
    restart();
    EXPECT_EQ(readFile(options.dataFolder + "/preferences.ini"), "[General]\nUserId=7\n");
}

TEST_F(DataFolderTest, ADamagedPreferenceFileReadsAsNothingStored)
{
    options.dataFolder = scratch.path();
    writeFile(scratch.filePath("preferences.ini"), "[General]\nteam_name=Lions\n\xFF\x01\xFE garbage\n");
    writeFile(scratch.filePath("preferences.ini.lock"), "");
    const QDeadlineTimer wellBeforeTheLockGoesStale(20'000);

    EXPECT_FALSE(device().preferences.has("team_name"));
    device().preferences.setNumber("UserId", 7);
    settle();
    EXPECT_EQ(readFile(scratch.filePath("preferences.ini")), "[General]\nUserId=7\n");
    EXPECT_FALSE(wellBeforeTheLockGoesStale.hasExpired());
}

TEST_F(DataFolderTest, WithoutAKeyStoreTheTokenLastsOneRunAndReachesNoFile)
{
    EXPECT_EQ(storedToken(), "");
    device().credentials.setToken("secret-token");
    settle();
    EXPECT_EQ(device().credentials.token(), "secret-token");
    restart();

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings.first().toStdString(), HasSubstr("No key store"));
    for (const QString& folder : {options.dataFolder, QDir::homePath()}) {
        for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
            EXPECT_FALSE(readFile(files.next()).contains("secret-token"));
    }
    EXPECT_EQ(storedToken(), "");
    warnings.clear();
}

TEST_F(DataFolderTest, ThePushTokenIsKeptUntilItsFileIsDamaged)
{
    const auto token = [this] {
        restart();
        Answer<QString> answer;
        return answer.await(device().push.fetchToken(answer.callback()));
    };
    const QString first = token();
    EXPECT_EQ(token(), first);

    writeFile(options.dataFolder + "/push-token", QByteArray(100, '"'));
    const QString second = token();
    EXPECT_EQ(second.size(), 64);
    EXPECT_NE(second, first);
    EXPECT_EQ(token(), second);
}

TEST_F(DataFolderTest, TheCrashFileTakesReportsFromAnyThreadAndStaysSmall)
{
    device::CrashReports& reports = device().crashReports;
    const QString path = options.dataFolder + "/crashes.log";
    reports.report("before it is on");
    EXPECT_FALSE(QFile::exists(path));

    reports.enable();
    reports.log("oldest");
    {
        std::array<std::jthread, 4> threads;
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (int count = 0; count < 200; ++count)
                    reports.report(QString(1000, 'x'));
            });
        }
    }
    reports.report(QString(1'000'000, 'y'));
    reports.report("newest");

    const QByteArray kept = readFile(path);
    EXPECT_LE(kept.size(), desktop::CrashFile::largestSize);
    EXPECT_GT(kept.size(), desktop::CrashFile::largestSize / 3);
    EXPECT_FALSE(kept.contains("oldest"));
    EXPECT_TRUE(kept.endsWith("exception: newest\n"));
    EXPECT_EQ(kept.count(" exception: "), kept.count('\n'));
}

TEST_F(DataFolderTest, ASecondStartHandsItsLinkToTheAppOnTheSameFolder)
{
    const QString link = "fantasyvornik://event?status=success";
    EXPECT_FALSE(desktop::handToRunningApp(options.dataFolder, link));

    QSignalSpy received(&device().system, &device::System::linkReceived);
    EXPECT_FALSE(desktop::handToRunningApp(scratch.path(), link));
    EXPECT_TRUE(desktop::handToRunningApp(options.dataFolder, {}));
    EXPECT_TRUE(desktop::handToRunningApp(options.dataFolder, QString(20'000, 'x')));
    EXPECT_TRUE(desktop::handToRunningApp(options.dataFolder + "/../data/", link));
    settle();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0].toString(), link);

    restart();
    EXPECT_FALSE(desktop::handToRunningApp(options.dataFolder, link));
}

TEST_F(DataFolderTest, OneProcessHoldsAFolderAndTakesLinksThroughASocketThatOnlyItsUserCanReach)
{
    const desktop::DataFolder folder(scratch.path());
    auto first = desktop::FolderClaim::take(folder);
    ASSERT_TRUE(first);
    EXPECT_FALSE(desktop::FolderClaim::take(folder)) << "a second claim while the first holds the folder";

    const QFileInfo socket(desktop::linkSocketPath(folder));
    EXPECT_TRUE(socket.exists());
    EXPECT_EQ(socket.ownerId(), geteuid());
    EXPECT_FALSE(QFileInfo(socket.path()).permissions() & (QFile::ExeGroup | QFile::ExeOther));
    {
        desktop::LinkInbox inbox(folder, first->takeSocket());
        QSignalSpy received(&inbox, &desktop::LinkInbox::startedAgain);
        EXPECT_TRUE(desktop::handToRunningApp(folder.path(), "fantasyvornik://open?link=x1"));
        ASSERT_TRUE(eventually([&] { return received.size() == 1; }));
        EXPECT_EQ(received[0][0].toString(), "fantasyvornik://open?link=x1");
    }

    // An app that was killed leaves its socket behind, which the next one replaces.
    first.reset();
    auto next = desktop::FolderClaim::take(folder);
    ASSERT_TRUE(next);
    desktop::LinkInbox inbox(folder, next->takeSocket());
    EXPECT_TRUE(desktop::handToRunningApp(folder.path(), {}));
}
