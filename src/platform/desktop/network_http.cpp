#include "platform/desktop/network_http.h"

#include "platform/desktop/call.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QSaveFile>

using device::HttpReply;

namespace desktop {
namespace {

constexpr qint64 largestReplyInMemory = 64 << 20;

/// A body that cannot be rewound keeps Qt from sending a payment twice when the connection drops.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes)
        : _bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _bytes.size() - _sent; }
    bool reset() override { return false; }

protected:
    qint64 readData(char* into, qint64 room) override
    {
        const qint64 count = std::min(room, bytesAvailable());
        std::copy_n(_bytes.constData() + _sent, count, into);
        _sent += count;
        return count > 0 ? count : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray _bytes;
    qint64 _sent = 0;
};

bool isLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

/// Qt would also read "file:" and "qrc:" addresses, and a reply can name any address.
bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "https" || url.scheme() == "http");
}

bool keepsDownloadSafe(const QUrl& from, const QUrl& to)
{
    return to.scheme() == "https" || (from.scheme() == "http" && isLoopback(from) && isLoopback(to));
}

Hold failSoon(const QString& error, device::Http::Done done)
{
    return answerSoon(std::bind_front(std::move(done), HttpReply{.error = error}));
}

QNetworkRequest requestFor(const QUrl& url, QNetworkRequest::RedirectPolicy redirects)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    // A cookie would outlive a logout.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

QNetworkRequest::RedirectPolicy redirectsFor(const device::HttpRequest& request)
{
    if (request.method != "GET")
        return QNetworkRequest::ManualRedirectPolicy;
    const bool authorised = std::ranges::any_of(
        request.headers, [](const auto& header) { return header.first.toLower() == "authorization"; });
    return authorised ? QNetworkRequest::SameOriginRedirectPolicy : QNetworkRequest::NoLessSafeRedirectPolicy;
}

QNetworkReply* writeOnce(QNetworkAccessManager& network, QNetworkRequest request, const device::HttpRequest& write)
{
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, write.body.size());
    auto* body = new OneShotBody(write.body);
    QNetworkReply* reply = network.sendCustomRequest(request, write.method, body);
    body->setParent(reply);
    return reply;
}

/// Qt's own error texts are not passed on: they quote the address, query included.
HttpReply outcomeOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400)
        return {.error = "The redirect was not followed"};

    // Errors from this one upwards stand for an HTTP status; those below it for a transfer that broke.
    const bool refusedByServer = status >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied;
    if (refusedByServer)
        return {status, reply.readAll(), QString("HTTP %1").arg(status)};
    if (reply.error() != QNetworkReply::NoError)
        return {.error = QVariant::fromValue(reply.error()).toString()};
    return {status, reply.readAll()};
}

Call* callFor(QNetworkReply* reply, QObject& owner)
{
    auto* call = new Call(owner);
    reply->setParent(call);
    QObject::connect(call, &Call::ended, reply, [call, reply] {
        reply->disconnect(call);
        reply->abort();
    });
    return call;
}

} // namespace

NetworkHttp::NetworkHttp(const QString& server)
    : _server(server)
{
}

NetworkHttp::~NetworkHttp() = default;

bool NetworkHttp::reachable() const
{
    if (_server.isEmpty() || isLoopback(_server))
        return true;
    static const bool known = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    return !known || QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

Hold NetworkHttp::send(const device::HttpRequest& request, Done done)
{
    const QUrl url(request.url, QUrl::TolerantMode);
    if (!isWebAddress(url))
        return failSoon("Not a web address", std::move(done));

    QNetworkRequest outgoing = requestFor(url, redirectsFor(request));
    for (const auto& [name, value] : request.headers) {
        if (value.contains('\r') || value.contains('\n'))
            return failSoon("A header holds a line break", std::move(done));
        outgoing.setRawHeader(name, value);
    }

    QNetworkReply* reply = request.method == "GET" ? network().get(outgoing) : writeOnce(network(), outgoing, request);
    Call* call = callFor(reply, _calls);
    QObject::connect(reply, &QNetworkReply::readyRead, call, [=] {
        if (reply->bytesAvailable() > largestReplyInMemory)
            call->answer(std::bind_front(done, HttpReply{.error = "The reply is too large"}));
    });
    QObject::connect(reply, &QNetworkReply::finished, call,
                     [=] { call->answer(std::bind_front(done, outcomeOf(*reply))); });
    return call->hold();
}

Hold NetworkHttp::download(const QString& address, const QString& path, std::function<void(double)> progress, Done done)
{
    static const QString cannotWrite = "The file could not be written";

    QFile::remove(path);
    const QUrl url(address, QUrl::TolerantMode);
    if (!isWebAddress(url))
        return failSoon("Not a web address", std::move(done));
    auto opened = std::make_unique<QSaveFile>(path);
    if (!opened->open(QIODevice::WriteOnly))
        return failSoon(cannotWrite, std::move(done));

    QNetworkReply* reply = network().get(requestFor(url, QNetworkRequest::UserVerifiedRedirectPolicy));
    Call* call = callFor(reply, _calls);
    QSaveFile* file = opened.release();
    file->setParent(call);

    QObject::connect(reply, &QNetworkReply::redirected, call, [=, from = url](const QUrl& to) mutable {
        if (keepsDownloadSafe(std::exchange(from, to), to))
            emit reply->redirectAllowed();
        else
            call->answer(std::bind_front(done, HttpReply{.error = "The redirect is not secure"}));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, call, [=] {
        if (call->open() && file->write(reply->readAll()) < 0)
            call->answer(std::bind_front(done, HttpReply{.error = cannotWrite}));
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, call, [=](qint64 received, qint64 total) {
        if (call->open() && total > 0)
            progress(std::min(1.0, double(received) / double(total)));
    });
    QObject::connect(reply, &QNetworkReply::finished, call, [=] {
        // The file takes its name only as the answer is given, so a download cancelled at the last moment leaves none.
        call->answer([=, outcome = outcomeOf(*reply)] {
            const bool lost = outcome.succeeded() && (file->write(outcome.body) < 0 || !file->commit());
            delete file;
            done(lost ? HttpReply{.error = cannotWrite} : HttpReply{outcome.status, {}, outcome.error});
        });
    });
    return call->hold();
}

QNetworkAccessManager& NetworkHttp::network()
{
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();
    return *_network;
}

} // namespace desktop
