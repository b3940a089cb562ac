#pragma once

#include "platform/desktop/desktop.h"
#include "platform/device/device.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.left(400).toStdString() << '"';
}

template <typename Condition>
[[nodiscard]] bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

/// Long enough for something that must not happen to happen.
inline void settle()
{
    QTest::qWait(200);
}

/// Keeps what a callback was given.
template <typename... Values>
class Answer {
public:
    auto callback()
    {
        return [this](const Values&... values) {
            EXPECT_FALSE(std::exchange(_given, true)) << "answered twice";
            _values = {values...};
        };
    }
    bool given() const { return _given; }

    auto await(const Hold&)
    {
        EXPECT_FALSE(_given) << "answered from within the call";
        EXPECT_TRUE(eventually([this] { return _given; }));
        if constexpr (sizeof...(Values) == 1)
            return std::get<0>(_values);
        else
            return _values;
    }

private:
    bool _given = false;
    std::tuple<Values...> _values;
};

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
/// Runs a program to its end, and fails the test unless it succeeds.
QByteArray run(const QString& program, const QStringList& arguments);

/// A program that runs for as long as this object lives.
class Daemon : public QProcess {
public:
    Daemon(const QString& program, const QStringList& arguments);
    ~Daemon() override;
};

/// The real adapters on an empty data folder, with the addresses they open and the warnings they log caught.
class DesktopTest : public QObject, public testing::Test {
    Q_OBJECT

protected:
    DesktopTest();
    ~DesktopTest() override;

    device::Device& device();
    void restart() { _desktop.reset(); }
    /// Starts the app if need be, and waits for its stored token.
    QString storedToken();

    QTemporaryDir scratch;
    desktop::Options options{.dataFolder = scratch.filePath("data")};
    /// What was handed to the desktop to open: files through Qt, addresses through xdg-open, which this fixture
    /// stands in for and which answers with `openerStatus`.
    QList<QUrl> opened() const;
    /// Waits for the address opened after those that earlier calls gave.
    QUrl nextOpened();
    void forgetOpened();
    void setOpenerStatus(int status);
    /// A test that expects a warning takes it out; any that is left fails the test.
    static inline QStringList warnings;

private slots:
    void catchAddress(const QUrl& address) { _caught << address; }

private:
    std::unique_ptr<desktop::Desktop> _desktop;
    QList<QUrl> _caught;
    qsizetype _taken = 0;
    QByteArray _path = qgetenv("PATH");
};
