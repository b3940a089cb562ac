#include "support/journey.h"

#include <QDir>
#include <QTest>

namespace {

/// The real program, with its real adapters.
class ProgramJourney : public Journey {
protected:
    void run(QProcess& program, const QStringList& arguments)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        // Started from a terminal, with no display to show a window on, even when the gallery has one.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/fantasy-vornik",
                      QStringList{"--data-dir", home.filePath("data")} + arguments);
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) > 0);
    }

    QTemporaryDir home;
};

TEST_F(ProgramJourney, ABadOptionOrSettingEndsItWithOneLine)
{
    write("odd.ini", "api-bass=https://a.test/\n");
    const std::pair<QStringList, QByteArray> cases[] = {
        {{"--colour"}, "colour"},
        {{"--api-base", "http://a.test/", "--support-base", sandboxBase}, "api-base must be an https address"},
        {{"--settings", home.filePath("odd.ini")}, "unknown setting 'api-bass'"},
        {{"--settings", home.filePath("none.ini")}, "cannot read"},
        {{}, "no servers are set"},
    };
    for (const auto& [arguments, reason] : cases) {
        QProcess program;
        run(program, arguments);
        ASSERT_TRUE(program.waitForFinished());
        const QByteArray said = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_TRUE(said.contains(reason) && said.count('\n') == 1) << said.toStdString();
    }
}

TEST_F(ProgramJourney, ItStartsOnDamagedPreferencesAndTakesTheLinkOfASecondStart)
{
    QDir(home.path()).mkdir("data");
    write("data/preferences.ini", "[\x01\xff\n=\n");
    QProcess program;
    run(program, {"--api-base", sandboxBase, "--support-base", sandboxBase});
    const auto passedTheGate = [this] {
        QFile preferences(home.filePath("data/preferences.ini"));
        return preferences.open(QIODevice::ReadOnly) && preferences.readAll().contains("WebLinks");
    };
    ASSERT_TRUE(QTest::qWaitFor(passedTheGate, patienceMs)) << program.readAllStandardError().toStdString();

    QProcess second;
    run(second, {"fantasyvornik://elsewhere"});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 0);
    QByteArray said;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (said += program.readAllStandardError()).contains("elsewhere"); }, patienceMs));

    program.kill();
    program.waitForFinished();
}

} // namespace
