#include "app/wiring/wiring.h"

namespace app {

void wireServices(MainScene&) {}

} // namespace app
