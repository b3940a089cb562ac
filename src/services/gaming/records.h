#pragma once

#include "core/records/envelope.h"

namespace services {

struct BreakRequest {
    int Days = 0;
};
BOOST_DESCRIBE_STRUCT(BreakRequest, (), (Days))

/// In whole rupees; 0 is no limit.
struct DepositLimit {
    int Limit1Day = 0;
    int Limit7Day = 0;
    int Limit30Day = 0;
};
BOOST_DESCRIBE_STRUCT(DepositLimit, (), (Limit1Day, Limit7Day, Limit30Day))
using DepositLimitResponce = core::Envelope<DepositLimit>;

} // namespace services
