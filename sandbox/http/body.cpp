#include "http/body.h"

#include "base/refusal.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace sandbox {
namespace {

constexpr int longestText = 4000;
constexpr double largestNumber = 1e9;

void checkField(const QString& key, const QJsonValue& value, FieldType type)
{
    const auto mustBe = [&](const char* what) { return QString("The field \"%1\" must be %2.").arg(key, what); };
    switch (type) {
    case Text:
        require(value.isString(), mustBe("a text"));
        require(value.toString().size() <= longestText, mustBe("shorter"));
        break;
    case Whole:
        require(value.isDouble() && value.toInt() == value.toDouble(), mustBe("a whole number"));
        break;
    case Number:
        require(value.isDouble(), mustBe("a number"));
        require(std::abs(value.toDouble()) <= largestNumber, mustBe("smaller"));
        break;
    case Picture:
        require(value.isString(), mustBe("a picture as a data text"));
        break;
    }
}

} // namespace

Body::Body(const QByteArray& bytes, const Shape& shape)
    : _fields(parseObject(bytes))
    , _shape(shape)
{
    for (const QString& key : _fields.keys()) {
        require(shape.contains(key), QString("The field \"%1\" is not known.").arg(key.left(60)));
        checkField(key, _fields.value(key), shape[key]);
    }
}

QJsonValue Body::required(const QString& key) const
{
    require(_fields.contains(key), QString("The field \"%1\" is required.").arg(key));
    return _fields[key];
}

QString Body::filled(const QString& key, const QString& refusal) const
{
    const QString trimmed = text(key).trimmed();
    require(!trimmed.isEmpty(), refusal);
    return trimmed;
}

Paise Body::money(const QString& key) const
{
    return qRound64(required(key).toDouble() * rupees(1));
}

QByteArray Body::picture(const QString& key) const
{
    const QString data = text(key);
    if (data.isEmpty())
        return {};
    static const QRegularExpression head("\\Adata:image/\\w+;base64,");
    const QRegularExpressionMatch match = head.match(data);
    const auto decoded = QByteArray::fromBase64Encoding(data.mid(match.capturedLength()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    require(match.hasMatch() && decoded && !decoded.decoded.isEmpty(), "The picture could not be read.");
    return decoded.decoded;
}

QJsonObject Body::echo() const
{
    QJsonObject record = _fields;
    for (const QString& key : _shape.keys(Picture))
        record[key] = "";
    return record;
}

QJsonObject parseObject(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    require(document.isObject(), "The request body must be a JSON object.");
    return document.object();
}

int parseWhole(const QString& text, const QString& what)
{
    static const QRegularExpression digits("\\A[0-9]{1,9}\\z");
    require(digits.match(text).hasMatch(), QString("The %1 must be a whole number.").arg(what));
    return text.toInt();
}

} // namespace sandbox
