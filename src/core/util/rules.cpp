/*
 * Evaluates form rules in order and turns the first broken one into the refusal a form shows.
 */
#include "core/util/rules.h"

#include "core/state/constants.h"

#include <QRegularExpression>

namespace core {

Refusal firstFailing(std::initializer_list<Rule> rules)
{
    const auto* failing = std::ranges::find_if(rules, &Rule::broken);
    return failing == rules.end() ? Refusal() : failing->text;
}

bool matchesWhole(const QString& pattern, const QString& text)
{
    // Anchoring wraps the pattern in a group, so alternatives such as "a|b" are bound at both ends
    // as a whole.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

Refusal newPasswordRefusal(const QString& password, const QString& confirmation)
{
    // An empty password breaks the length rule too, so the emptiness rule must come first.
    return firstFailing({
        {password.isEmpty(), Constants::MSG_CP_SCREEN_PASS},
        {password.size() < 6, Constants::MSG_CP_SCREEN_PASS_LENGTH},
        {confirmation.isEmpty(), Constants::MSG_CP_SCREEN_CONFIRM_PASS},
        {confirmation.size() < 6, Constants::MSG_CP_SCREEN_CONFIRM_PASS_VALID},
    });
}

} // namespace core
