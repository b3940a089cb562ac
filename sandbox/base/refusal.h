#pragma once

#include <QString>

namespace sandbox {

/// Thrown to turn a request down. Whatever the request has written so far is rolled back.
struct Refusal {
    QString message;
};

inline void require(bool condition, const QString& refusal)
{
    if (!condition)
        throw Refusal{refusal};
}

} // namespace sandbox
