#pragma once

#include "core/context.h"
#include "services/more/more_screens.h"
#include "services/profile/profile_info.h"

namespace services {

/// The screens of this feature that the main scene holds.
struct Screens {
    const core::Context& context;

    MoreScreens moreScreen{context};
    ProfileInfo profilePanel{context};
};

} // namespace services
