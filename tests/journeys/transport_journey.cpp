#include "core/server/api.h"
#include "signin/login/login_controller.h"
#include "support/journey.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

struct Trouble {
    const char* method;
    /// 0 drops the connection.
    int status;
    QByteArray body;
    /// The popup, or else the screen in front.
    QString seen;
};

/// The real client against a socket that answers every request with the trouble in hand.
class TransportJourney : public Journey {
protected:
    TransportJourney()
    {
        socket.listen(QHostAddress::LocalHost);
        QObject::connect(&socket, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = socket.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { answer(*peer); });
        });
    }

    void answer(QTcpSocket& peer)
    {
        const bool tested = peer.readAll().contains("/tested ");
        arrivals += tested;
        const Trouble reply = tested ? trouble : Trouble{"GET", 200, R"({"status":1})", {}};
        if (reply.status != 0) {
            peer.write(QString("HTTP/1.1 %1 X\r\nConnection: close\r\nContent-Length: %2\r\n\r\n")
                           .arg(reply.status)
                           .arg(reply.body.size())
                           .toUtf8()
                       + reply.body);
        }
        peer.disconnectFromHost();
    }

    QTcpServer socket;
    Trouble trouble;
    int arrivals = 0;
};

TEST_F(TransportJourney, EveryKindOfFailureShowsWhatItShouldAndGivesTheScreenBack)
{
    constexpr auto unexpected = "An unexpected error occurred. Please try again.";
    constexpr auto lost = "Server Error!\nPlease try again";
    constexpr auto maintenance = R"({"message":"Maintenance Mode","data":{}})";
    const Trouble troubles[] = {
        {"GET", 0, "", unexpected},
        {"POST", 0, "", lost},
        {"DELETE", 0, "", lost},
        {"GET", 503, maintenance, "Maintenance"},
        {"GET", 503, R"({"message":"Busy"})", "Busy"},
        {"POST", 503, R"({"message":"Busy"})", "Maintenance"},
        {"GET", 200, maintenance, "LoginController"},
        {"POST", 200, "", "LoginController"},
        {"POST", 502, "<html>", unexpected},
        {"DELETE", 422, R"({"status":0,"message":"No"})", "No"},
        {"GET", 401, R"({"message":"No"})", "LoginController"},
    };
    const QString base = QString("http://127.0.0.1:%1/").arg(socket.serverPort());
    for (const Trouble& each : troubles) {
        SCOPED_TRACE(testing::Message() << each.method << ' ' << each.status << ' ' << each.body.toStdString());
        trouble = each;
        arrivals = 0;
        phone.credentials.stored.clear();
        launchOn(phone.on(http), base, base);
        keepToken();

        api::Request<core::Acknowledgement> request({each.method, "tested"});
        signin::LoginController::instance->start(request.holding(core::Screen::loading()));
        settle();

        EXPECT_EQ(popupText().isEmpty() ? frontScreen() : popupText(), each.seen);
        EXPECT_FALSE(isLoading());
        EXPECT_EQ(phone.credentials.stored.isEmpty(), each.status == 401);
        EXPECT_TRUE(arrivals == 1 || QByteArray(each.method) == "GET");
    }
}

} // namespace
