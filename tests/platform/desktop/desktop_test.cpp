#include "desktop_test.h"

#include <QDesktopServices>

#include <mutex>

namespace {
constexpr std::array caughtSchemes{"http", "file"};
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60'000) && process.exitCode() == 0)
        << qPrintable(program) << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

Daemon::Daemon(const QString& program, const QStringList& arguments)
{
    start(program, arguments);
    EXPECT_TRUE(waitForStarted()) << qPrintable(program);
}

Daemon::~Daemon()
{
    terminate();
    waitForFinished();
}

DesktopTest::DesktopTest()
{
    for (const char* scheme : caughtSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "catchAddress");
    warnings.clear();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            ADD_FAILURE() << text.toStdString();
        static std::mutex mutex;
        const std::scoped_lock lock(mutex);
        warnings << text;
    });
}

DesktopTest::~DesktopTest()
{
    _desktop.reset();
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(warnings, QStringList());
    for (const char* scheme : caughtSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

device::Device& DesktopTest::device()
{
    if (!_desktop)
        _desktop = std::make_unique<desktop::Desktop>(options);
    return _desktop->device();
}

QString DesktopTest::storedToken()
{
    Answer<> ready;
    ready.await(device().credentials.whenReady(ready.callback()));
    return device().credentials.token();
}
