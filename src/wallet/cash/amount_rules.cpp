#include "wallet/cash/amount_rules.h"

#include <cmath>

namespace wallet {

bool isWithin(const QString& digits, int least, int most)
{
    bool fits = false;
    const int amount = digits.toInt(&fits);
    return fits && amount >= least && amount <= most;
}

QString boundsText(const QString& verb, int least, int most)
{
    return QString("You can %1 between INR %2 - INR %3").arg(verb).arg(least).arg(most);
}

double wholeRupeesFor(double amount)
{
    // A difference of two balances can be off by far less than a paisa, which must not cost a rupee.
    return std::ceil(std::round(amount * 100) / 100);
}

} // namespace wallet
