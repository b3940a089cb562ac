#pragma once

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

namespace desktop {

/// 256 bits that cannot be guessed, as 64 hexadecimal digits.
inline QByteArray randomText()
{
    std::array<quint32, 8> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

} // namespace desktop
