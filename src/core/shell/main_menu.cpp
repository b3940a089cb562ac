#include "core/shell/main_menu.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"

namespace core {

MainMenu::MainMenu(const Context& context)
    : Component(context.stage.clock())
{
}

void MainMenu::MatcheList()
{
    const bool cricket = Screen::game().l_currentSportType == cricketId;
    const QString path = ServerConfig::KEY_UPCOMMING_MATCH_LIST_REQUEST;
    endTasks();
    start(api::get<MatchesListResponse>(cricket ? path : api::query(path, {"sport=3"}))
              .holding(Screen::loading())
              .then([this](const auto& reply) {
                  Screen::game().gotoMatchScreen = true;
                  emit upcomingMatchesArrived(*reply.data);
              }));
}

void MainMenu::Back()
{
    switch (Screen::game().add_selectedPanel) {
    case addcash::contestPanel:
        contestPanel->show();
        break;
    case addcash::keyPanel:
        myKeysPanel->show();
        emit returnedToKeys();
        break;
    case addcash::homePanel:
        key_BuyPanel->hide();
        break;
    default:
        myBalancePanel->show();
    }
    add_cash->hide();
}

} // namespace core
