#pragma once

#include <QString>

namespace wallet {

/// Whether a typed amount lies between the bounds, which are themselves allowed.
bool isWithin(const QString& digits, int least, int most);
/// Tells the user the bounds of what they are doing: `verb` is "deposit" or "withdraw".
QString boundsText(const QString& verb, int least, int most);
/// The fewest whole rupees that cover `amount`.
double wholeRupeesFor(double amount);

} // namespace wallet
