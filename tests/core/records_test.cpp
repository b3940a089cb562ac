#include "core/records/contests.h"
#include "core/records/players.h"
#include "core/util/formats.h"
#include "support/printers.h"

namespace {

struct Sample {
    int whole = 0;
    float single = 0;
    double precise = 0;
    bool flag = false;
    QString text = {};
    std::vector<int> list = {};
};
BOOST_DESCRIBE_STRUCT(Sample, (), (whole, single, precise, flag, text, list))

template <class Record>
Record read(const QByteArray& text)
{
    return json::read<Record>(json::Value::parse(text));
}

TEST(Records, AreWrittenWholeInOrderAndWithoutWidenedFloats)
{
    EXPECT_EQ(json::write(Sample{}), R"({"whole":0,"single":0,"precise":0,"flag":false,"text":"","list":[]})");
    EXPECT_EQ(json::write(Sample{-3, 0.1F, 87.5, true, "₹ \"a\"\n", {1, 2}}),
              R"({"whole":-3,"single":0.1,"precise":87.5,"flag":true,"text":"₹ \"a\"\n","list":[1,2]})");
}

TEST(Records, KeepTheDefaultOfWhateverCannotBeRead)
{
    const QByteArray deep = R"({"whole":1,"x":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + '}';
    for (const QByteArray& text :
         QByteArrayList{"", "<html>", "[1]", R"({"whole":1)", deep,
                        R"({"whole":"1","single":null,"flag":1,"text":5,"list":{},"Precise":2})"})
        EXPECT_EQ(json::write(read<Sample>(text)), json::write(Sample{})) << text.left(80).toStdString();

    EXPECT_EQ(read<Sample>(R"({"text":")" + QByteArray(100, '[') + R"(\""})").text.size(), 101);
}

TEST(Records, DropTheControlsThatWouldTurnTheTextAfterThemAndNuls)
{
    // Right-to-left override, embeddings, the four isolates and a NUL; the marks and the rest stay as sent.
    const QByteArray sent = R"({"text":"Raj\u202e009 \u202aa\u202bb\u202cc\u202dd\u2066e\u2067f\u2068g\u2069h\u0000i)"
                            R"( \u200f\u0645 ₹"})";
    EXPECT_EQ(read<Sample>(sent).text, u"Raj009 abcdefghi \u200f\u0645 ₹"_qs);
    EXPECT_EQ(json::Value::parse(R"({"message":"\u202eWon 10"})").member("message").text(), "Won 10");
}

TEST(Records, ConvertNumbersAndSaturate)
{
    EXPECT_EQ(read<Sample>(R"({"whole":7.9})").whole, 7);
    EXPECT_EQ(read<Sample>(R"({"whole":99999999999999999999})").whole, std::numeric_limits<int>::max());
    EXPECT_EQ(read<Sample>(R"({"whole":-1e300})").whole, std::numeric_limits<int>::min());
    EXPECT_EQ(read<Sample>(R"({"single":1e300})").single, std::numeric_limits<float>::max());
}

TEST(Records, MatchKeysExactlyUnlessTheReplySaysOtherwise)
{
    const auto player = read<core::PlayerListResponseData>(R"({"Points":1.5,"points":"2"})");
    EXPECT_EQ(player.Points, 1.5F);
    EXPECT_EQ(player.points, "2");

    constexpr auto shouted = R"({"DATA":{"WHOLE":4}})";
    EXPECT_EQ(read<core::Envelope<Sample>>(shouted).data->whole, 0);
    EXPECT_EQ(read<core::AnyCaseEnvelope<Sample>>(shouted).data->whole, 4);
}

TEST(Records, TellAbsentDataFromEmptyData)
{
    EXPECT_FALSE(read<core::JoinedContestDetailsResponse>(R"({"data":null})").data);
    EXPECT_TRUE(read<core::JoinedContestDetailsResponse>(R"({"data":[]})").data);
    EXPECT_FALSE(read<core::TeamsResponse>(R"({"data":[]})").data);
    EXPECT_TRUE(read<core::TeamsResponse>(R"({"data":{}})").data);
}

TEST(Formats, WriteNumbersAndCountdownsAsTheUserReadsThem)
{
    using namespace core;
    const std::pair<QString, QString> cases[] = {
        {shortest(12.3F), "12.3"},
        {shortest(1e6), "1000000"},
        {shortest(-0.0), "0"},
        {twoDecimals(0.1 + 0.2), "0.30"},
        {twoDecimals(-0.001), "0.00"},
        {startCountdownText(86400), "Tomorrow"},
        {startCountdownText(86399), "23h 59m "},
        {startCountdownText(3599), "59m 59s"},
        {startCountdownText(9), "09s"},
        {QString::number(numberIn("99999999999999999999999")), "2147483647"},
        {parseDateTime("2026-03-14 10:24:00").toString(Qt::ISODate), "2026-03-14T10:24:00"},
        {parseDateTime("soon").toString(), ""},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

} // namespace
