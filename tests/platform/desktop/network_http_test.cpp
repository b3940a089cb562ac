#include "desktop_test.h"
#include "socket_server.h"

#include <QDir>
#include <QTimer>

using device::HttpReply;
using device::HttpRequest;

class HttpTest : public DesktopTest {
protected:
    HttpReply send(const HttpRequest& request)
    {
        Answer<HttpReply> answer;
        return answer.await(device().http.send(request, answer.callback()));
    }

    Hold startDownload(const QString& url, Answer<HttpReply>& answer)
    {
        return device().http.download(
            url, package(), [this](double done) { progress << done; }, answer.callback());
    }

    HttpReply download(const QString& url)
    {
        Answer<HttpReply> answer;
        return answer.await(startDownload(url, answer));
    }

    QString package() const { return options.dataFolder + "/app.apk"; }
    QStringList files() const { return QDir(options.dataFolder).entryList(QDir::Files | QDir::Hidden); }

    void cutShort(const QByteArray& reply)
    {
        server.respond = [reply](QTcpSocket& socket) {
            socket.write(reply.chopped(2));
            socket.disconnectFromHost();
        };
    }

    SocketServer server;
    QList<double> progress;
};

TEST_F(HttpTest, SendsTheRequestAsGivenAndKeepsNoCookie)
{
    server.answerWith({SocketServer::reply(200, "saved", "Set-Cookie: user=1\r\n")});
    const QByteArray photo = QByteArray("0123456789").repeated(200'000);

    const HttpReply reply = send({"POST", server.url("kyc?from=1 Jan&off=5%"), {{"AppVersion", "1.0.0"}}, photo});
    send({.url = server.url()});

    EXPECT_EQ(reply.body, "saved");
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[0].target, "/kyc?from=1%20Jan&off=5%25");
    EXPECT_EQ(server.requests[0].headers["appversion"], "1.0.0");
    EXPECT_EQ(server.requests[0].body, photo);
    EXPECT_FALSE(server.requests[1].headers.contains("cookie"));
}

TEST_F(HttpTest, DeliversARefusalWithItsBodyButNeverHalfAReply)
{
    for (const int status : {200, 400, 401, 404, 422, 500, 503}) {
        for (const QByteArray method : {"GET", "POST"}) {
            SCOPED_TRACE(method.toStdString() + " " + std::to_string(status));
            const QByteArray bytes = SocketServer::reply(status, R"({"message":"no"})", "WWW-Authenticate: Basic\r\n");

            server.answerWith({bytes});
            const HttpReply whole = send({method, server.url()});
            EXPECT_EQ(whole.status, status);
            EXPECT_EQ(whole.body, R"({"message":"no"})");

            cutShort(bytes);
            EXPECT_FALSE(send({method, server.url()}).connected());
        }
    }
}

TEST_F(HttpTest, AWriteReachesTheServerOnceWhateverHappensToItsReply)
{
    const std::function<void(QTcpSocket&)> mishaps[] = {
        [](QTcpSocket& socket) { socket.disconnectFromHost(); },
        [](QTcpSocket& socket) { socket.abort(); },
        [](QTcpSocket& socket) { socket.write(SocketServer::redirect(307, "/again")); },
    };
    const QString url = server.url("withdraw");
    const HttpRequest writes[] = {{"POST", url, {}, R"({"amount":500})"}, {"POST", url}, {"DELETE", url}};

    for (const auto& mishap : mishaps) {
        for (const HttpRequest& write : writes) {
            for (const bool onUsedConnection : {false, true}) {
                restart();
                server.answerWith({SocketServer::reply(200, "ok")});
                if (onUsedConnection)
                    send({.url = url});
                server.requests.clear();
                server.respond = mishap;

                EXPECT_FALSE(send(write).connected());
                QTest::qWait(50);
                ASSERT_EQ(server.requests.size(), 1) << write.method.data() << " " << onUsedConnection;
                EXPECT_EQ(server.requests[0].method, write.method);
            }
        }
    }
}

TEST_F(HttpTest, AWriteGoesThroughAfterTheServerClosedAnIdleConnection)
{
    server.respond = [](QTcpSocket& socket) {
        socket.write(SocketServer::reply(200, "ok"));
        QTimer::singleShot(20, &socket, &QTcpSocket::disconnectFromHost);
    };
    send({.url = server.url()});
    settle();

    EXPECT_TRUE(send({"POST", server.url(), {}, "{}"}).succeeded());
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(HttpTest, TheTokenFollowsARedirectOnlyWithinItsOrigin)
{
    SocketServer elsewhere;
    const HttpRequest authorised{.url = server.url(), .headers = {{"Authorization", "Bearer secret"}}};

    server.answerWith({SocketServer::redirect(302, "/moved"), SocketServer::reply(200, "here")});
    EXPECT_EQ(send(authorised).body, "here");

    server.answerWith({SocketServer::redirect(302, elsewhere.url())});
    EXPECT_FALSE(send(authorised).connected());
    EXPECT_TRUE(elsewhere.requests.isEmpty());

    EXPECT_TRUE(send({.url = server.url()}).succeeded());
}

TEST_F(HttpTest, TrustsOnlyAVerifiedCertificateAndNeverLeavesTls)
{
    SocketServer secure;
    const QSslCertificate certificate = secure.secure(scratch.path());
    EXPECT_FALSE(send({.url = secure.url()}).connected());
    EXPECT_FALSE(download(secure.url()).connected());
    EXPECT_TRUE(secure.requests.isEmpty());

    restart();
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(send({"POST", secure.url(), {}, "{}"}).succeeded());

    secure.answerWith({SocketServer::redirect(302, server.url())});
    EXPECT_FALSE(send({.url = secure.url()}).connected());
    EXPECT_FALSE(download(secure.url()).connected());
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(HttpTest, RefusesLocalFilesAndSmuggledHeaders)
{
    EXPECT_FALSE(send({.url = "file:///etc/passwd"}).connected());
    EXPECT_FALSE(download("file:///etc/passwd").connected());
    EXPECT_FALSE(send({.url = server.url(), .headers = {{"Authorization", "Bearer a\r\nHost: b"}}}).connected());
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(HttpTest, ASlowDownloadShowsProgressAndCanBeCancelled)
{
    const QByteArray bytes(400'000, 'x');
    const QByteArray reply = SocketServer::reply(200, bytes);
    QTcpSocket* connection = nullptr;
    server.respond = [&](QTcpSocket& socket) {
        connection = &socket;
        // Qt reports progress no more often than every 100 ms.
        socket.write(reply.chopped(300'000));
        QTimer::singleShot(300, &socket, [&socket] { socket.write(QByteArray(100'000, 'x')); });
    };
    const auto halfWay = [&] { return !progress.isEmpty() && progress.last() > 0.25; };

    Answer<HttpReply> cancelled;
    Hold hold = startDownload(server.url(), cancelled);
    ASSERT_TRUE(eventually(halfWay));
    hold.release();
    ASSERT_TRUE(eventually([&] { return connection->state() == QTcpSocket::UnconnectedState; }));
    EXPECT_FALSE(cancelled.given());
    EXPECT_EQ(files(), QStringList());

    progress.clear();
    Answer<HttpReply> finished;
    hold = startDownload(server.url(), finished);
    ASSERT_TRUE(eventually(halfWay));
    EXPECT_FALSE(QFile::exists(package()));
    connection->write(reply.last(200'000));
    EXPECT_TRUE(finished.await(hold).succeeded());
    EXPECT_EQ(progress.last(), 1);
    EXPECT_EQ(readFile(package()), bytes);
}

TEST_F(HttpTest, OnlyASuccessfulDownloadLeavesAFile)
{
    server.answerWith({SocketServer::reply(302, "moved", "Location: /mirror\r\n"), SocketServer::reply(200, "package"),
                       SocketServer::reply(404, "gone"), SocketServer::redirect(302, "http://192.0.2.1/app.apk")});
    EXPECT_TRUE(download(server.url()).succeeded());
    EXPECT_EQ(readFile(package()), "package");

    EXPECT_EQ(download(server.url()).status, 404);
    EXPECT_EQ(download(server.url()).error, "The redirect is not secure");
    cutShort(SocketServer::reply(200, "package"));
    EXPECT_FALSE(download(server.url()).connected());
    settle();
    EXPECT_EQ(files(), QStringList());
}

TEST_F(HttpTest, NothingIsAnsweredAfterItsHoldOrTheDeviceHasGone)
{
    Answer<HttpReply> answer;
    device().http.send({.url = "nonsense"}, answer.callback()).release();
    device().http.send({.url = server.url()}, answer.callback()).release();
    settle();
    const Hold outliving = device().http.send({.url = server.url()}, answer.callback());
    restart();
    settle();
    EXPECT_FALSE(answer.given());
}
