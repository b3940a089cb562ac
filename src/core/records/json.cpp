#include "core/records/json.h"

#include "core/util/formats.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace json {
namespace {

using Node = nlohmann::json;

constexpr int deepestNesting = 64;

bool nestedTooDeeply(const QByteArray& text)
{
    int depth = 0;
    bool inText = false;
    for (qsizetype at = 0; at < text.size() && depth <= deepestNesting; ++at) {
        const char each = text[at];
        if (each == '"')
            inText = !inText;
        else if (inText)
            at += each == '\\';
        else
            depth += (each == '[' || each == '{') - (each == ']' || each == '}');
    }
    return depth > deepestNesting;
}

const Node& nodeOf(const std::shared_ptr<const void>& node)
{
    static const Node none;
    return node ? *static_cast<const Node*>(node.get()) : none;
}

template <class T>
void readNumber(const Value& value, T& field)
{
    if (const auto number = value.number())
        field = T(std::clamp<double>(*number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

template <class T>
QByteArray writeDecimal(T value)
{
    return std::isfinite(value) ? core::shortest(value).toLatin1() : "0";
}

} // namespace

Value Value::parse(const QByteArray& text)
{
    Value value;
    if (!nestedTooDeeply(text))
        value._node = std::make_shared<Node>(Node::parse(text.begin(), text.end(), nullptr, false));
    return value;
}

bool Value::isObject() const
{
    return nodeOf(_node).is_object();
}

bool Value::isArray() const
{
    return nodeOf(_node).is_array();
}

Value Value::member(const char* key, bool anyCase) const
{
    if (!isObject())
        return {};
    const auto& members = nodeOf(_node).get_ref<const Node::object_t&>();
    auto found = members.find(key);
    if (found == members.end() && anyCase)
        found =
            std::ranges::find_if(members, [key](const auto& each) { return qstricmp(each.first.c_str(), key) == 0; });

    Value value;
    if (found != members.end())
        value._node = {_node, &found->second};
    return value;
}

std::vector<Value> Value::items() const
{
    std::vector<Value> items;
    if (isArray()) {
        for (const Node& item : nodeOf(_node))
            items.emplace_back()._node = {_node, &item};
    }
    return items;
}

std::optional<bool> Value::boolean() const
{
    const Node& node = nodeOf(_node);
    return node.is_boolean() ? std::optional(node.get<bool>()) : std::nullopt;
}

std::optional<double> Value::number() const
{
    const Node& node = nodeOf(_node);
    return node.is_number() ? std::optional(node.get<double>()) : std::nullopt;
}

std::optional<QString> Value::text() const
{
    const Node& node = nodeOf(_node);
    if (!node.is_string())
        return std::nullopt;
    // A text keeps its direction to itself: an embedding, override or isolate that it opens would turn what follows
    // it on the screen, such as an amount or a code. A NUL would end an accessible name early.
    QString text = QString::fromStdString(node.get_ref<const std::string&>());
    text.removeIf([](QChar each) {
        const char16_t code = each.unicode();
        return code == 0 || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    });
    return text;
}

void readInto(const Value& value, bool& field, bool)
{
    field = value.boolean().value_or(field);
}

void readInto(const Value& value, int& field, bool)
{
    readNumber(value, field);
}

void readInto(const Value& value, float& field, bool)
{
    readNumber(value, field);
}

void readInto(const Value& value, double& field, bool)
{
    readNumber(value, field);
}

void readInto(const Value& value, QString& field, bool)
{
    field = value.text().value_or(field);
}

QByteArray write(bool value)
{
    return value ? "true" : "false";
}

QByteArray write(int value)
{
    return QByteArray::number(value);
}

QByteArray write(float value)
{
    return writeDecimal(value);
}

QByteArray write(double value)
{
    return writeDecimal(value);
}

QByteArray write(const QString& value)
{
    return QByteArray::fromStdString(Node(value.toStdString()).dump(-1, ' ', false, Node::error_handler_t::replace));
}

} // namespace json
