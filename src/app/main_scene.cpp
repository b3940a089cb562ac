#include "app/main_scene.h"

#include "app/wiring/wiring.h"

namespace app {

MainScene::MainScene(const core::Context& context)
    : mainMenu(context)
    , bottomBar(context)
    , teams{context}
    , lobby{context}
    , wallet{context}
    , services{context}
{
    wireMatches(*this);
    wireWallet(*this);
    wireServices(*this);
    wireHome(*this);
    bottomBar.show();
}

} // namespace app
