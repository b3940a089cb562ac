#include "app/wiring/wiring.h"

namespace app {

void wireMatches(MainScene&) {}

} // namespace app
