#pragma once

#include "base/units.h"

#include <QJsonObject>
#include <QMap>

namespace sandbox {

/// The kinds of field that a request record has. A picture is a Base64 data text.
enum FieldType { Text, Whole, Number, Picture };

/// A request's JSON record, checked against the fields it may have, so that a misspelt key or a wrong type is
/// refused. A text that is left out reads as empty; a number that is read must be there.
class Body {
public:
    using Shape = QMap<QString, FieldType>;

    Body(const QByteArray& bytes, const Shape& shape);

    QString text(const QString& key) const { return _fields[key].toString(); }
    /// The text without surrounding blanks; refuses an empty one.
    QString filled(const QString& key, const QString& refusal) const;
    int whole(const QString& key) const { return required(key).toInt(); }
    /// A number of rupees.
    Paise money(const QString& key) const;
    /// The picture's bytes, or none for an empty text.
    QByteArray picture(const QString& key) const;

    /// The record as it came, without its pictures.
    QJsonObject echo() const;

private:
    QJsonValue required(const QString& key) const;

    QJsonObject _fields;
    Shape _shape;
};

QJsonObject parseObject(const QByteArray& bytes);
/// Refuses anything but decimal digits.
int parseWhole(const QString& text, const QString& what);

} // namespace sandbox
