#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QJsonValue& value, std::ostream* out);

struct Response {
    int httpStatus;
    QByteArray body;
    QUrl location;

    QJsonValue operator[](const char* key) const;
    /// The address behind the page's link with this id.
    QString link(const QString& id) const;
};

void PrintTo(const Response& response, std::ostream* out);

MATCHER(Succeeds, "")
{
    return arg.httpStatus == 200 && arg["status"] == 1;
}

MATCHER_P(IsRefused, words, "")
{
    return arg.httpStatus == 200 && arg["status"] == 0 && arg["message"].toString().contains(words);
}

/// The real program on a fresh folder, spoken to over HTTP alone.
class SandboxTest : public testing::Test {
protected:
    static constexpr auto demoMobile = "9000000001";
    static constexpr auto newcomerMobile = "9000000003";
    static constexpr auto password = "Demo@1234";
    static constexpr auto photo =
        "data:image/"
        "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

    // Seeded matches.
    static constexpr int liveMatch = 35;
    static constexpr int nextMatch = 37;
    static constexpr int laterMatch = 39;

    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    void start(const QStringList& options = {});
    void stop();
    QString readLine();

    /// A path without a leading slash is under `/api/v1/`.
    Response send(const QByteArray& method, const QString& path, const QByteArray& body = {});
    Response get(const QString& path) { return send("GET", path); }
    Response post(const QString& path, const QJsonObject& body = {});

    /// These two expect success and give the reply's `data`.
    const QJsonValue ask(const QString& path);
    const QJsonValue act(const QString& path, const QJsonObject& body = {});
    /// Every row of a paged list.
    QList<QJsonValue> allPages(const QString& path);

    void advance(int seconds) { act("/sandbox/clock", {{"advance", seconds}}); }
    QString lastOtp() { return ask("/sandbox/otp")["otp"].toString(); }

    Response tryToSignIn(const QString& contact, const QString& secret);
    void signIn(const QString& contact = demoMobile);
    void signUp(const QString& mobile, const QString& referCode = {});
    void verifyEmail(const QString& email);
    void passKyc();

    /// Returns the payment page's address.
    QString order(int rupees, const QString& coupon = {});
    void deposit(int rupees, const QString& coupon = {}) { post(order(rupees, coupon) + "/pay"); }
    double balance(const char* name) { return ask("users/my-wallet")["UserWallet"][name].toDouble(); }
    int keysAt(int level) { return ask("ladders/index")[level - 1]["Quantity"].toInt(); }

    /// The request that saves a valid team for the match.
    QJsonObject teamRequest(int matchId);
    int saveTeam(int matchId);
    Response join(int matchId, int teamId, int level, int keys = 1);
    /// Joins the sport's next match, rigged to this result, and lets it finish. Returns the match's id.
    int play(int level, const QString& result, int keys = 1, int sport = 1);

    void expectBooksToBalance();

    QTemporaryDir folder;
    QProcess program;
    QString baseUrl;
    QString token;

private:
    QNetworkAccessManager _network;
};

/// The elements of a JSON array.
QList<QJsonValue> listOf(const QJsonValue& array);
QJsonObject with(QJsonObject record, const QString& key, const QJsonValue& value);
/// "head/1/2".
QString path(const QString& head, const QList<int>& ids);
