#include "app/wiring/wiring.h"

namespace app {

void wireHome(MainScene&) {}

} // namespace app
