/*
 * Feeds altered inputs to the JSON readers and to the link handler. An altered input has no
 * expected answer, so each test checks a property that must hold whatever comes out. The mutator
 * picks a sample, edits it and passes it to the test's check, until enough inputs have run or a
 * failure is recorded. Its dice start from a fixed seed, so a run can be repeated.
 */
#include "core/records/contests.h"
#include "core/records/matches.h"
#include "core/records/players.h"
#include "platform/desktop/link_client.h"
#include "saboteur.h"
#include "support/app_test.h"

#include <QDeadlineTimer>

#include <random>

namespace {

/// Makes new inputs out of sound ones. A longer run sets VORNIK_FUZZ_SECONDS.
class Mutator {
public:
    Mutator(QByteArrayList samples, QByteArrayList words)
        : _samples(std::move(samples))
        , _words(std::move(words))
    {
    }

    void run(const std::function<void(const QByteArray&)>& check)
    {
        const QDeadlineTimer end(std::chrono::seconds(qEnvironmentVariableIntValue("VORNIK_FUZZ_SECONDS")));
        int tried = 0;
        // At least 3000 inputs run, however short the time. With the variable unset the deadline
        // is zero seconds away and has passed at once, so the count alone decides. Stopping at the
        // first failure keeps the report to one input, which the trace prints percent-encoded
        // because it may hold raw bytes.
        for (; (tried < 3000 || !end.hasExpired()) && !testing::Test::HasFailure(); ++tried) {
            const QByteArray input = next();
            SCOPED_TRACE(input.toPercentEncoding().toStdString());
            check(input);
        }
        std::cout << tried << " inputs\n";
    }

private:
    // The limit must be above zero, so neither list given to the constructor may be empty.
    qsizetype below(qsizetype limit) { return qsizetype(_dice() % limit); }

    QByteArray next()
    {
        QByteArray input = _samples[below(_samples.size())];
        for (auto edits = 1 + below(3); edits > 0; --edits) {
            // The extra one lets an edit land at the very end, and keeps the limit above zero once
            // earlier edits have emptied the input.
            const qsizetype at = below(input.size() + 1);
            const QByteArray& word = _words[below(_words.size())];
            switch (below(5)) {
            case 0:
                input.remove(at, below(12));
                break;
            case 1:
                input.replace(at, 1, QByteArray(1, char(_dice())));
                break;
            case 2:
                // Up to 39 bytes repeated up to 79 times, so one edit can add 3081 bytes. A single
                // "[" picked here becomes deep nesting.
                input.insert(at, input.mid(at, below(40)).repeated(below(80)));
                break;
            case 3:
                input.insert(at, word);
                break;
            default:
                // A whole value, so that the input usually still parses.
                if (const auto from = input.indexOf(':', at) + 1, to = input.indexOf(',', from); from > 0 && to > 0)
                    input.replace(from, to - from, word);
            }
        }
        return input;
    }

    QByteArrayList _samples;
    QByteArrayList _words;
    std::mt19937 _dice{1};
};

// Compares two writings, not the input with a writing: the first read may drop or change what it
// cannot use, but what it made must then survive writing, parsing and reading unchanged.
template <class... Records>
void expectStable(const json::Value& value)
{
    const auto check = [&]<class Record>(const Record& record) {
        const QByteArray written = json::write(record);
        EXPECT_EQ(json::write(json::read<Record>(json::Value::parse(written))), written);
    };
    (check(json::read<Records>(value)), ...);
}

using Fuzz = AppTest;

TEST_F(Fuzz, WhateverTheReaderMakesOfAReplyReadsBackTheSame)
{
    Mutator(
        {R"({"status":1,"message":"é","data":{"TimeRemaining":9,"Players":[{"ID":1,"Credit":8.5,"points":"2",)"
         R"("IsCaptain":true,"TeamDetail":{"id":3,"logo":"x"},"Name":"A \"b\""}]}})",
         R"({"status":1,"data":{"Teams":{"common_players":{"Message":"m","Players":[[{"points":0.1,"id":2},{}],[]]}}}})",
         R"({"STATUS":1,"data":{"matches":[{"ID":5,"StartDate":"2026-03-14 10:00:00","Status":2}],"Roles":[{"min":1,"max":4}]}})"},
        {"null", "true", "[]", "{}", "[[", "-0", "1e999", "-1e308", "1e-320", "3.5e38", "18446744073709551616",
         R"("\u0000")", R"("\ud800")", "\"\xff\"", "\\", "\"", ","})
        .run([](const QByteArray& input) {
            using namespace core;
            // Each input is read as all four types, so a record also meets replies shaped for
            // another.
            expectStable<PlayerListResponse, TeamsResponse, JoinedContestDetailsResponse,
                         AnyCaseEnvelope<MatchesListResponseData>>(json::Value::parse(input));
        });
}

TEST_F(Fuzz, ALinkNeverChoosesWhatIsRequestedOrOpened)
{
    openHome();
    Saboteur network;
    desktop::LinkClient links(network, phone.system, "https://links.test/links/");
    const Hold listening = links.listen([](auto&&...) {});
    // \A and \z tie the pattern to the whole address. A plain $ would also accept a line break at
    // the end, which the words below can bring in.
    const QRegularExpression ownPath(R"(\Ahttps://links\.test/links/[\w-]+/parameters\z)");

    Mutator({"fantasyvornik://open?link=K7QM2XPA", "fantasyvornik://event?status=success&id=5"},
            {"../", "%2e%2e%2f", "%00", "%0a", "\n", "?", "#", "&link=", "@evil.test", "//", "[::1]", ":99999",
             "\xf0\x9f", "%"})
        .run([&](const QByteArray& link) {
            emit phone.system.linkReceived(QString::fromUtf8(link));
            // A loop, since an answer may lead to a further request. The altered link also serves
            // as the body of the reply.
            while (const auto call = network.takeNext()) {
                EXPECT_TRUE(ownPath.match(call->request.url).hasMatch()) << qPrintable(call->request.url);
                std::exchange(call->done, {})({200, link});
            }
            network.sent.clear();
            log.clear();
        });
    EXPECT_THAT(phone.system.opened, IsEmpty());
}

} // namespace
