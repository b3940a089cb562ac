#pragma once

#include "lobby/home/home.h"
#include "lobby/keys/buy_key.h"
#include "lobby/keys/exit_key.h"
#include "lobby/keys/my_key_purchase.h"

namespace lobby {

/// The screens of this feature that the main scene holds.
struct Screens {
    const core::Context& context;

    BuyKey key_BuyPanel{context};
    ExitKey exitKeypanel{context};
    MyKeyPurchase myKeysPanel{context, key_BuyPanel, exitKeypanel};
    Home home{context, key_BuyPanel, exitKeypanel};
};

} // namespace lobby
