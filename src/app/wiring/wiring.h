#pragma once

#include "app/main_scene.h"

/// Each function connects one family of screens to the bottom bar and to the other features.
namespace app {

void wireHome(MainScene& scene);
void wireMatches(MainScene& scene);
void wireWallet(MainScene& scene);
void wireServices(MainScene& scene);

} // namespace app
