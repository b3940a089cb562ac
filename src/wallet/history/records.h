#pragma once

#include "core/records/envelope.h"

namespace wallet {

/// The kind of a row that takes money or keys away; any other gives them.
inline constexpr auto debitKind = "DB";

struct TransictionDetailes {
    QString created_at = {};
    QString order_id = {};
    double amount = 0;
    QString types = {};
    QString description = {};
};
BOOST_DESCRIBE_STRUCT(TransictionDetailes, (), (created_at, order_id, amount, types, description))
using TransictionDetailesResponse = core::Envelope<std::vector<TransictionDetailes>>;

struct KeyDetailes {
    QString created_at = {};
    QString transaction_id = {};
    int quantity = 0;
    QString transaction_type = {};
    QString short_message = {};
    bool show_contest = false;
    int listmatch_id = 0;
    int ladder_id = 0;
    int sport_type = 0;
};
BOOST_DESCRIBE_STRUCT(KeyDetailes, (),
                      (created_at, transaction_id, quantity, transaction_type, short_message, show_contest,
                       listmatch_id, ladder_id, sport_type))
using KeyDetailesResponse = core::Envelope<std::vector<KeyDetailes>>;

} // namespace wallet
