#pragma once

#include <QByteArrayList>
#include <QString>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace core {

/// A part of a reply that may be absent. Reading through it is always safe: absent, it holds the defaults.
template <class T>
struct Maybe {
    T value = {};
    bool present = false;

    explicit operator bool() const { return present; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }
};

} // namespace core

/// The one reader and the one writer of all records. A record is a plain struct with a `BOOST_DESCRIBE_STRUCT` line.
namespace json {

/// A value within a parsed document. Asked for the wrong type it gives nothing.
class Value {
public:
    /// Text that is not JSON, or is nested too deeply, gives a value of no type.
    static Value parse(const QByteArray& text);

    bool isObject() const;
    bool isArray() const;
    Value member(const char* key, bool anyCase = false) const;
    std::vector<Value> items() const;

    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    std::optional<QString> text() const;

private:
    std::shared_ptr<const void> _node;
};

void readInto(const Value& value, bool& field, bool anyCase);
void readInto(const Value& value, int& field, bool anyCase);
void readInto(const Value& value, float& field, bool anyCase);
void readInto(const Value& value, double& field, bool anyCase);
void readInto(const Value& value, QString& field, bool anyCase);

QByteArray write(bool value);
QByteArray write(int value);
QByteArray write(float value);
QByteArray write(double value);
QByteArray write(const QString& value);

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Compound = Record<T> || List<T> || std::is_enum_v<T> || std::same_as<T, core::Maybe<decltype(T::value)>>;
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public>;

template <Compound T>
void readInto(const Value& value, T& field, bool anyCase)
{
    if constexpr (Record<T>) {
        boost::mp11::mp_for_each<Fields<T>>(
            [&](auto each) { readInto(value.member(each.name, anyCase), field.*each.pointer, anyCase); });
    } else if constexpr (List<T>) {
        for (const Value& item : value.items())
            readInto(item, field.emplace_back(), anyCase);
    } else if constexpr (std::is_enum_v<T>) {
        int number = int(field);
        readInto(value, number, anyCase);
        field = T(number);
    } else {
        field.present = List<decltype(T::value)> ? value.isArray() : value.isObject();
        readInto(value, field.value, anyCase);
    }
}

/// Never fails: a missing key, null or a value of the wrong type leaves its field at the default. Keys match
/// exactly, unless the record declares `anyCase`.
template <Record T>
T read(const Value& value)
{
    T record;
    readInto(
        value, record, requires { T::anyCase; });
    return record;
}

/// Every field, in the order of its declaration.
template <Compound T>
QByteArray write(const T& value)
{
    QByteArrayList parts;
    if constexpr (Record<T>) {
        boost::mp11::mp_for_each<Fields<T>>(
            [&](auto each) { parts.append('"' + QByteArray(each.name) + "\":" + write(value.*each.pointer)); });
        return '{' + parts.join(',') + '}';
    } else if constexpr (List<T>) {
        for (const auto& item : value)
            parts.append(write(item));
        return '[' + parts.join(',') + ']';
    } else if constexpr (std::is_enum_v<T>) {
        return write(int(value));
    } else {
        return write(value.value);
    }
}

} // namespace json
