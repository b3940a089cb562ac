#include "stress.h"
#include "support/routes.h"

namespace {

/// Walks a route once against the sandbox, then again from the recording for each of its requests and each fault.
class FaultSweep : public Stress, public testing::WithParamInterface<Route> {
protected:
    /// Ends a walk where its fault has struck.
    struct Struck {};

    void walk()
    {
        quit();
        phone.preferences.clear();
        phone.credentials.stored.clear();
        saboteur.sent.clear();
        _timesAsked.clear();
        GetParam().walk(*this);
    }

    void walkInto(const QString& endpoint, Fault fault, qsizetype position)
    {
        _target = endpoint;
        _fault = fault;
        // A request that finds the device offline is never sent, so it is known only by its position.
        saboteur.goesOffline = [this, asked = qsizetype(0), position]() mutable {
            const bool strikes = _fault == Fault::Offline && asked++ == position;
            _stopDue |= strikes;
            return strikes;
        };
        EXPECT_THROW(walk(), Struck);
        _fault.reset();
        settle();
    }

    QStringList endpointsSent() const
    {
        QStringList endpoints;
        for (const device::HttpRequest& request : saboteur.sent)
            endpoints.append(endpointOf(request));
        endpoints.removeAll(QString());
        return endpoints;
    }

    bool replaying = false;

private:
    bool awaitOutsideWork() override
    {
        if (std::exchange(_stopDue, false))
            throw Struck();
        return Stress::awaitOutsideWork();
    }

    void answer(Saboteur::Call& call) override
    {
        const QString address = call.request.method + call.request.url;
        QList<device::HttpReply>& replies = _recording[address];
        if (!replaying || replies.isEmpty())
            replies.append(askSandbox(call.request));
        const device::HttpReply reply = replies[std::min(_timesAsked[address]++, replies.size() - 1)];

        const bool strikes = _fault && _fault != Fault::Offline && endpointOf(call.request) == _target;
        _stopDue |= strikes;
        deliver(call, reply, strikes ? _fault : std::nullopt);
    }

    QMap<QString, QList<device::HttpReply>> _recording;
    QMap<QString, qsizetype> _timesAsked;
    QString _target;
    std::optional<Fault> _fault;
    bool _stopDue = false;
};

TEST_P(FaultSweep, NoFaultLeavesTheAppStuckOrRepeatsAWrite)
{
    walk();
    const QStringList sound = endpointsSent();
    replaying = true;

    for (const QString& endpoint : GetParam().requests) {
        ASSERT_THAT(sound, Contains(endpoint));
        for (int each = 0; each < faultCount && !HasFailure(); ++each) {
            SCOPED_TRACE(endpoint.toStdString() + ": " + nameOf(Fault(each)));
            walkInto(endpoint, Fault(each), sound.indexOf(endpoint));
            // What the way out taps may rightly send a write again, as a declined consent does after its agreement.
            advance(3s);
            const qsizetype sentByItself = endpointsSent().count(endpoint);
            expectNotStuck();
            if (!endpoint.startsWith("GET")) {
                EXPECT_LE(sentByItself, 1);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(routes()), [](const auto& each) { return each.param.name; });

} // namespace
