#include "app/wiring/wiring.h"

namespace app {

void wireWallet(MainScene&) {}

} // namespace app
