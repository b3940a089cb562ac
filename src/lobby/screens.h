#pragma once

#include "core/context.h"

namespace lobby {

/// The screens of this feature that the main scene holds.
struct Screens {
    const core::Context& context;
};

} // namespace lobby
