/*
 * Runs the program as a child process and turns HTTP exchanges into blocking calls that tests can
 * write in sequence. start() learns the address from the program's first output line, and send(),
 * through which all requests pass, combines it with the current token. On top of that, ask() and
 * act() check for success and unwrap data, and the longer helpers chain them into sign-ups,
 * identity checks, teams and finished matches. The helpers change the token and the program's
 * clock, so their order within a test matters.
 */
#include "fixture.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>

// GoogleTest picks up these overloads when it prints a failed comparison; without this one a
// QString would not appear as readable text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

// A JSON document holds an array or an object at its top, so a single value is wrapped and appears
// in brackets.
void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

void PrintTo(const Response& response, std::ostream* out)
{
    *out << "HTTP " << response.httpStatus << ' ' << response.body.left(400).toStdString();
}

// Parses the body anew on each call. A body that is not a JSON object gives an undefined value, so
// the matchers simply fail on it.
QJsonValue Response::operator[](const char* key) const
{
    return QJsonDocument::fromJson(body).object().value(key);
}

// Expects id and href side by side in that order and gives an empty string if there is no match.
// The id becomes part of the pattern, so characters special to regular expressions would change
// its meaning.
QString Response::link(const QString& id) const
{
    const QRegularExpression anchor(QString("<a id=\"%1\" href=\"([^\"]*)\"").arg(id));
    return anchor.match(QString::fromUtf8(body)).captured(1).replace("&amp;", "&");
}

// Anything that is not an array, an undefined value included, gives an empty list.
QList<QJsonValue> listOf(const QJsonValue& array)
{
    const QJsonArray elements = array.toArray();
    return {elements.begin(), elements.end()};
}

// Works on its own copy, so a test can derive many variants from one sound record. A missing key
// is added.
QJsonObject with(QJsonObject record, const QString& key, const QJsonValue& value)
{
    record[key] = value;
    return record;
}

QString path(const QString& head, const QList<int>& ids)
{
    QString joined = head;
    for (const int id : ids)
        joined += '/' + QString::number(id);
    return joined;
}

void SandboxTest::start(const QStringList& options)
{
    // Only the error output is forwarded to the test's own; standard output stays readable for the
    // greeting.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(SANDBOX_PROGRAM, QStringList{"--data-dir", folder.path(), "--demo-password", password} + options);
    const QString greeting = readLine();
    // An empty greeting, left by a program that ended or stayed silent, stops here, before baseUrl
    // is set.
    ASSERT_THAT(greeting.toStdString(), testing::MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+"));
    baseUrl = greeting.section(' ', -1);
}

// The program must react to the request to terminate by ending normally with code 0; being killed
// by the signal counts as a failure.
void SandboxTest::stop()
{
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

QString SandboxTest::readLine()
{
    // Waits until a full line has arrived. It gives up when the program ends or the wait times
    // out, and then returns whatever there is, possibly nothing.
    while (!program.canReadLine() && program.waitForReadyRead()) {
    }
    return QString::fromUtf8(program.readLine()).trimmed();
}

Response SandboxTest::send(const QByteArray& method, const QString& path, const QByteArray& body)
{
    // Ordinary URL resolution gives three cases: "users/profile" lands under /api/v1/,
    // "/sandbox/otp" replaces that whole path, and a full http address taken from a reply is used
    // as it is.
    QNetworkRequest request(QUrl(baseUrl + "/api/v1/").resolved(QUrl(path)));
    // Redirects are not followed, so that a test can look at the status and the location itself.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());

    const std::unique_ptr<QNetworkReply> reply(_network.sendCustomRequest(request, method, body));
    // The local event loop blocks until the reply has finished. If no HTTP answer came, the status
    // attribute is missing and httpStatus becomes 0.
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            QUrl::fromEncoded(reply->rawHeader("Location"))};
}

Response SandboxTest::post(const QString& path, const QJsonObject& body)
{
    // An empty object is sent as no body at all, not as "{}".
    return send("POST", path, body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson());
}

const QJsonValue SandboxTest::ask(const QString& path)
{
    // A failure is recorded but does not end the test; the caller goes on with an undefined value,
    // which toInt() turns into 0.
    const Response response = get(path);
    EXPECT_THAT(response, Succeeds()) << path.toStdString();
    return response["data"];
}

const QJsonValue SandboxTest::act(const QString& path, const QJsonObject& body)
{
    const Response response = post(path, body);
    EXPECT_THAT(response, Succeeds()) << path.toStdString();
    return response["data"];
}

QList<QJsonValue> SandboxTest::allPages(const QString& path)
{
    QList<QJsonValue> rows;
    for (int page = 1;; ++page) {
        const auto more = listOf(ask(path + (path.contains('?') ? "&page=" : "?page=") + QString::number(page)));
        // The first empty page ends the list, and so does a failed request. The path must lead to
        // a list that honours page, and must not name a page itself.
        if (more.isEmpty())
            return rows;
        rows += more;
    }
}

Response SandboxTest::tryToSignIn(const QString& contact, const QString& secret)
{
    // Signs in without the previous user's token. After a refusal there is no Access in the reply,
    // so the token stays empty.
    token.clear();
    const Response response =
        post("auth/login", {{"email", contact}, {"password", secret}, {"fcm_token", ""}, {"device_type", 0}});
    token = response["data"]["Access"].toString();
    return response;
}

void SandboxTest::signIn(const QString& contact)
{
    ASSERT_THAT(tryToSignIn(contact, password), Succeeds());
}

void SandboxTest::signUp(const QString& mobile, const QString& referCode)
{
    const int id =
        act("auth/register", {{"mobile", mobile}, {"fcm_token", ""}, {"branch_install", ""}})["User"]["ID"].toInt();
    // The code can be read only after the registration that issues it. The token from its
    // verification is what lets the next request complete the profile.
    token = act(path("auth/register/verify", {id}), {{"otp", lastOtp()}})["Access"].toString();
    // The password is set here, which is what makes a later signIn() with this number work. The
    // number in the team name keeps it distinct, as a taken name is refused.
    act("users/save-user-info",
        {{"name", "Test Player"},
         {"email", ""},
         {"dob", "1990-01-31"},
         {"password", password},
         {"confirm_password", password},
         {"team_name", "XI " + mobile},
         {"ReferCode", referCode},
         {"state", 3}});
}

void SandboxTest::verifyEmail(const QString& email)
{
    act("users/verify/email/request", {{"email", email}});
    act("users/verify/mobile/verify/2", {{"otp", lastOtp()}, {"Username", email}});
}

void SandboxTest::passKyc()
{
    verifyEmail("player@example.org");
    act("users/address/store",
        {{"DocumentType", 4},
         {"Name", "Test"},
         {"DocNumber", "P1234567"},
         {"ImageFront", photo},
         {"ImageBack", photo}});
    act("users/pan-card/store",
        {{"name", "Test"}, {"pan_number", "ABCDE1234F"}, {"dob", "1990-01-31"}, {"image", photo}});
    // No request approves the documents; only the clock moves on, once before the bank account is
    // sent and once after it.
    advance(30);
    act("users/banks/store",
        {{"name", "Test"},
         {"acc_number", "123456789"},
         {"IfscCode", "TEST0000001"},
         {"BankName", "TEST"},
         {"image", photo}});
    advance(30);
}

QString SandboxTest::order(int rupees, const QString& coupon)
{
    const QJsonObject request{{"order_amount", QString::number(rupees)}, {"coupon_code", coupon}, {"DeviceType", 2}};
    return act("payment/cashfree/request", request)["WebHookUrl"].toString();
}

QJsonObject SandboxTest::teamRequest(int matchId)
{
    auto pool = listOf(ask(path("matches/playerList", {matchId}))["Players"]);
    // Being stable, the sort keeps players of equal credit in the order received, so the same list
    // gives the same team.
    std::ranges::stable_sort(pool, {}, [](const QJsonValue& player) { return player["Credit"].toDouble(); });

    // The cheapest players for each side's share of each role.
    QMap<QString, int> wanted = {
        {"teamA keeper", 1},   {"teamA batsman", 2},    {"teamB batsman", 2},    {"teamA bowler", 2},
        {"teamB bowler", 2},   {"teamA allrounder", 1}, {"teamB allrounder", 1}, {"teamA defender", 1},
        {"teamB defender", 2}, {"teamA raider", 1},     {"teamB raider", 1},
    };
    QStringList ids;
    for (const QJsonValue& player : pool) {
        // Each pick lowers the count for its side and role, and an unlisted pair starts at 0 and
        // is passed over. A cricket pool yields 1 + 4 + 4 + 2 = 11 players, a kabaddi pool 2 + 3 +
        // 2 = 7.
        if (wanted[player["Team"].toString() + ' ' + player["Role"].toString()]-- > 0)
            ids += QString::number(player["ID"].toInt());
    }
    return {{"matchkey", pool.constFirst()["Matchkey"]},
            {"fantasy_type", 6},
            {"players", ids.join(',')},
            {"vicecaptain", ids[1].toInt()},
            {"captain", ids[0].toInt()},
            {"listmatch_id", matchId}};
}

int SandboxTest::saveTeam(int matchId)
{
    const QJsonObject request = teamRequest(matchId);
    // The team's size tells the sports apart, 11 against 7, and so selects the endpoint.
    const bool isCricket = request["players"].toString().split(',').size() == 11;
    return act(isCricket ? "teams/store" : "teams/kabaddi/store", request)["ID"].toInt();
}

Response SandboxTest::join(int matchId, int teamId, int level, int keys)
{
    return post("contests/store",
                {{"JointeamId", teamId}, {"LadderId", level}, {"qty", keys}, {"ListmatchId", matchId}});
}

int SandboxTest::play(int level, const QString& result, int keys, int sport)
{
    const QJsonValue match = ask(QString("matches/upcoming?sport=%1").arg(sport))["Matches"][0];
    const int matchId = match["ID"].toInt();
    EXPECT_LE(match["TimeRemaining"].toInt(), 300);
    // The result is set before the entry is made, and the clock moves last, so the match is still
    // upcoming while the team is saved and joined.
    act("/sandbox/contests", {{"result", result}});
    EXPECT_THAT(join(matchId, saveTeam(matchId), level, keys), Succeeds());
    // An hour, so that the next match is never one that is seconds from its start.
    advance(3600);
    return matchId;
}

void SandboxTest::expectBooksToBalance()
{
    // Whole paise keep the sum exact. Rounding is needed because 19.99 * 100 comes out just under
    // 1999 and would be cut to 1998.
    const auto inPaise = [](double rupees) { return qRound64(rupees * 100); };
    qint64 moneyMoved = 0;
    // Rows marked DB count as negative: 100 rupees in and 30 out give 10000 - 3000 = 7000 paise,
    // which the three wallet parts must add up to.
    for (const QJsonValue& row : allPages("users/transactions"))
        moneyMoved += inPaise(row["amount"].toDouble()) * (row["types"] == "DB" ? -1 : 1);
    EXPECT_EQ(inPaise(balance("balance") + balance("winning") + balance("bonus")), moneyMoved);

    int keysMoved = 0;
    for (const QJsonValue& row : allPages("users/key-history"))
        keysMoved += row["quantity"].toInt() * (row["transaction_type"] == "DB" ? -1 : 1);
    int keysHeld = 0;
    for (const QJsonValue& group : listOf(ask("home/info"))) {
        for (const QJsonValue& level : listOf(group["Ladder"])) {
            // The reply states each level's quantity twice, and both must agree before it is added
            // to the keys held.
            EXPECT_EQ(level["quantity"], level["UserLadder"]["quantity"]);
            keysHeld += level["quantity"].toInt();
        }
    }
    EXPECT_EQ(keysHeld, keysMoved);
}
