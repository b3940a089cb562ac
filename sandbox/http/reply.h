#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace sandbox {

enum class HttpStatus {
    Ok = 200,
    Found = 302,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    ServerError = 500,
    Unavailable = 503,
};

struct Reply {
    QByteArray contentType;
    QByteArray body;
    HttpStatus status = HttpStatus::Ok;
    QByteArray location = {};
};

Reply json(const QJsonObject& object, HttpStatus status = HttpStatus::Ok);
Reply redirect(const QUrl& target);

/// The `status` of the envelope that every API reply comes in.
enum class Verdict { Refused = 0, Done = 1, OnBreak = 10 };

/// An undefined `data` is left out.
QJsonObject envelope(Verdict verdict, const QString& message, const QJsonValue& data = QJsonValue::Undefined);

/// Answers a question.
Reply answer(const QJsonValue& data);
/// Confirms an action, with a message that the app shows.
Reply done(const QString& message, const QJsonValue& data = QJsonValue::Undefined);
/// Unlike a thrown Refusal, this keeps what the request has written.
Reply refused(const QString& message, HttpStatus status = HttpStatus::Ok);

template <typename Range, typename Describe>
QJsonArray jsonList(const Range& items, Describe describe)
{
    QJsonArray list;
    for (const auto& item : items)
        list.append(describe(item));
    return list;
}

} // namespace sandbox
