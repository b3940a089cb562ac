#include "http/reply.h"

#include <QJsonDocument>
#include <QUrl>

namespace sandbox {

Reply json(const QJsonObject& object, HttpStatus status)
{
    return {"application/json", QJsonDocument(object).toJson(QJsonDocument::Compact), status};
}

Reply redirect(const QUrl& target)
{
    return {"text/plain", {}, HttpStatus::Found, target.toEncoded()};
}

QJsonObject envelope(Verdict verdict, const QString& message, const QJsonValue& data)
{
    return {{"status", static_cast<int>(verdict)}, {"message", message}, {"data", data}};
}

Reply answer(const QJsonValue& data)
{
    return done("Success", data);
}

Reply done(const QString& message, const QJsonValue& data)
{
    return json(envelope(Verdict::Done, message, data));
}

Reply refused(const QString& message, HttpStatus status)
{
    return json(envelope(Verdict::Refused, message), status);
}

} // namespace sandbox
