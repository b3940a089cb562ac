/*
 * Plays the server for the app under test: send() and download() park each request in _waiting,
 * where it stays until a test takes it with an expect call and replies through the Exchange it
 * gets. The Exchange and the app's Hold share one Call, whose empty done marks it as answered or
 * dropped. After a reply or a progress step the settle callback runs, before control returns to
 * the test.
 */
#include "support/scripted_server.h"

#include "support/printers.h"

#include <QFile>

struct ScriptedServer::Call {
    device::HttpRequest request;
    Done done = {};
    std::function<void(double)> progress = {};

    QString path() const
    {
        return QString(request.url).remove(QString(apiBase) + "api/v1/").remove(QString(supportBase) + "api/");
    }
};

void ScriptedServer::Exchange::replyWith(int status, const QByteArray& body) const
{
    // Emptying done before calling it makes a second reply do nothing, even one made from inside
    // the callback.
    if (const Done done = std::exchange(_call->done, {}))
        done({status, body, status == 0 ? "Connection closed" : ""});
    _server->_settle();
}

void ScriptedServer::Exchange::progress(double part) const
{
    // Needs a request made by download(); send() alone leaves this function empty, and calling an
    // empty one throws.
    _call->progress(part);
    _server->_settle();
}

const device::HttpRequest& ScriptedServer::Exchange::request() const
{
    return _call->request;
}

QByteArray ScriptedServer::Exchange::header(const QByteArray& name) const
{
    for (const auto& [key, value] : request().headers) {
        if (key == name)
            return value;
    }
    return {};
}

bool ScriptedServer::Exchange::dropped() const
{
    return !_call->done;
}

ScriptedServer::ScriptedServer(std::function<void()> settle)
    : _settle(std::move(settle))
{
}

ScriptedServer::Exchange ScriptedServer::expectPost(const QString& path, const QByteArray& body)
{
    Exchange exchange = expectPost(path);
    EXPECT_EQ(exchange.request().body, body) << "POST " << qPrintable(path);
    return exchange;
}

void ScriptedServer::answerRest(const QByteArray& body)
{
    // Each reply settles the app, which may append new requests, so the loop looks at the front
    // afresh instead of iterating.
    for (int answered = 0; !_waiting.empty(); ++answered) {
        ASSERT_LT(answered, 100) << "The app keeps asking: " << qPrintable(waiting().join(", "));
        expect(_waiting.front()->request.method, _waiting.front()->path()).reply(body);
    }
}

QStringList ScriptedServer::waiting() const
{
    QStringList lines;
    for (const auto& call : _waiting)
        lines.append(call->request.method + ' ' + call->path());
    return lines;
}

Hold ScriptedServer::send(const device::HttpRequest& request, Done done)
{
    const auto call = _waiting.emplace_back(std::make_shared<Call>(Call{request, std::move(done)}));
    // Emptying done silences a reply from an Exchange that the test already holds; the erase
    // matters while the request still waits.
    return Hold([this, call] {
        call->done = {};
        std::erase(_waiting, call);
    });
}

Hold ScriptedServer::download(const QString& url, const QString& path, std::function<void(double)> progress, Done done)
{
    // As a real download does, whatever was at the path goes at once.
    QFile::remove(path);
    Hold hold = send({.url = url}, [path, done = std::move(done)](const device::HttpReply& reply) {
        // The file closes at the end of this if, so its content is complete before done is called.
        if (QFile file(path); reply.succeeded() && file.open(QIODevice::WriteOnly))
            file.write(reply.body);
        done(reply);
    });
    _waiting.back()->progress = std::move(progress);
    return hold;
}

ScriptedServer::Exchange ScriptedServer::expect(const QByteArray& method, const QString& path)
{
    const auto found = std::ranges::find_if(
        _waiting, [&](const auto& call) { return call->request.method == method && call->path() == path; });
    if (found == _waiting.end()) {
        throw std::runtime_error(
            QString("No request %1 %2. Waiting: %3").arg(method, path, waiting().join(", ")).toStdString());
    }
    Exchange exchange;
    exchange._server = this;
    exchange._call = *found;
    // The Exchange has its own share of the Call by now, so the erase does not destroy it.
    _waiting.erase(found);
    return exchange;
}
