#pragma once

#include "platform/device/http.h"

#include <memory>
#include <vector>

/// A transport whose requests hang until the test answers them.
///
/// Paths are given after "api/v1/" or, for the support server, after "api/"; any other address is given whole.
class ScriptedServer : public device::Http {
    struct Call;

public:
    /// One request that the app has sent. Answering one that the app has dropped does nothing.
    class Exchange {
    public:
        void reply(const QByteArray& body) const { replyWith(200, body); }
        void replyWith(int status, const QByteArray& body) const;
        void dropConnection() const { replyWith(0, {}); }
        void progress(double part) const;

        const device::HttpRequest& request() const;
        QByteArray header(const QByteArray& name) const;
        bool dropped() const;

    private:
        friend class ScriptedServer;
        ScriptedServer* _server = nullptr;
        std::shared_ptr<Call> _call;
    };

    static constexpr auto apiBase = "https://api.test/";
    static constexpr auto supportBase = "https://support.test/";

    /// `settle` lets the app act on an answer.
    explicit ScriptedServer(std::function<void()> settle);

    /// Each takes the oldest such request that is waiting, and fails the test when there is none.
    Exchange expectGet(const QString& path) { return expect("GET", path); }
    Exchange expectDelete(const QString& path) { return expect("DELETE", path); }
    Exchange expectPost(const QString& path) { return expect("POST", path); }
    /// The body must be exactly this text.
    Exchange expectPost(const QString& path, const QByteArray& body);

    /// Answers every waiting request, and those that follow from it, with the same reply.
    void answerRest(const QByteArray& body = R"({"status":1})");
    /// "GET path" for each request that is waiting and that the test has not taken.
    QStringList waiting() const;

    bool reachable() const override { return online; }
    Hold send(const device::HttpRequest& request, Done done) override;
    Hold download(const QString& url, const QString& path, std::function<void(double)> progress, Done done) override;

    bool online = true;

private:
    Exchange expect(const QByteArray& method, const QString& path);

    std::function<void()> _settle;
    std::vector<std::shared_ptr<Call>> _waiting;
};
