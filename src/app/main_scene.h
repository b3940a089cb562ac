#pragma once

#include "core/shell/home_bottom_bar.h"
#include "core/shell/main_menu.h"

#include "lobby/screens.h"
#include "teambuilder/screens.h"

#include "services/screens.h"
#include "wallet/screens.h"

namespace app {

/// Every screen of a signed-in user, and the wiring that lets one feature reach another.
struct MainScene {
    explicit MainScene(const core::Context& context);

    core::MainMenu mainMenu;
    core::HomeBottomBar bottomBar;
    teambuilder::Screens teams;
    lobby::Screens lobby;
    wallet::Screens wallet;
    services::Screens services;
};

} // namespace app
