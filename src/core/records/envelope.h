#pragma once

#include "core/records/json.h"

namespace core {

/// A reply that carries no `data`.
struct Acknowledgement {
    int status = 0;
    QString message;
};
BOOST_DESCRIBE_STRUCT(Acknowledgement, (), (status, message))

/// The usual reply; `Data` is a record or a list of records.
template <class Data>
struct Envelope {
    int status = 0;
    QString message;
    Maybe<Data> data;

    BOOST_DESCRIBE_CLASS(Envelope, (), (status, message, data), (), ())
};

/// A reply whose keys, at every depth, match without regard to case.
template <class Data>
struct AnyCaseEnvelope {
    static constexpr bool anyCase = true;

    int status = 0;
    QString message;
    Maybe<Data> data;

    BOOST_DESCRIBE_CLASS(AnyCaseEnvelope, (), (status, message, data), (), ())
};

} // namespace core
