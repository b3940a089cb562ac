/*
 * Lets GoogleTest print Qt strings and bytes as readable text in failure messages.
 */
#pragma once

#include <QStringList>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toStdString();
}
