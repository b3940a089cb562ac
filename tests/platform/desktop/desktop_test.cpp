#include "desktop_test.h"

#include <QDesktopServices>
#include <QDir>

#include <mutex>

namespace {
constexpr std::array caughtSchemes{"file"};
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
    QDir(scratch.path()).mkdir("bin");
    const QString opener = scratch.filePath("bin/xdg-open");
    writeFile(opener,
              "#!/bin/sh\nprintf '%s\\n' \"$1\" >>\"${0%/bin/*}/opened\"\n"
              "exit \"$(cat \"${0%/bin/*}/opener-status\" 2>/dev/null || echo 0)\"\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", scratch.filePath("bin").toUtf8() + ':' + _path);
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
    qputenv("PATH", _path);
}

QList<QUrl> DesktopTest::opened() const
{
    QList<QUrl> all = _caught;
    for (const QByteArray& line : readFile(scratch.filePath("opened")).split('\n'))
        if (!line.isEmpty())
            all << QUrl(QString::fromUtf8(line));
    return all;
}

QUrl DesktopTest::nextOpened()
{
    EXPECT_TRUE(eventually([this] { return opened().size() > _taken; })) << "nothing more was opened";
    const QList<QUrl> all = opened();
    return _taken < all.size() ? all[_taken++] : QUrl();
}

void DesktopTest::forgetOpened()
{
    _caught.clear();
    QFile::remove(scratch.filePath("opened"));
    _taken = 0;
}

void DesktopTest::setOpenerStatus(int status)
{
    writeFile(scratch.filePath("opener-status"), QByteArray::number(status));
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
