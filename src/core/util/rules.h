#pragma once

#include <QString>

#include <optional>

namespace core {

/// Why a form may not be sent; nothing when it may.
using Refusal = std::optional<QString>;

struct Rule {
    bool broken;
    QString text;
};

/// The text of the first rule that is broken.
Refusal firstFailing(std::initializer_list<Rule> rules);

/// Whether all of `text` matches the regular expression.
bool matchesWhole(const QString& pattern, const QString& text);

/// The rules of a new password and its repetition. Only the server compares the two.
Refusal newPasswordRefusal(const QString& password, const QString& confirmation);

} // namespace core
