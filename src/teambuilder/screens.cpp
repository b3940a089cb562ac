#include "teambuilder/screens.h"

#include "core/state/game_manager.h"

namespace teambuilder {

Screens::Screens(const core::Context& context)
    : playerPanel(context)
    , m_kabaddiPlayerPanel(context)
    , chooseCaptainPanel(context)
    , previewPanel(context)
    , m_kabaddiPreviewPanel(context)
{
}

PlayerList& builder()
{
    Screens& screens = *Screens::instance;
    return selectedSport().id == core::cricketId ? screens.playerPanel : screens.m_kabaddiPlayerPanel;
}

Preview& preview()
{
    Screens& screens = *Screens::instance;
    return selectedSport().id == core::cricketId ? screens.previewPanel : screens.m_kabaddiPreviewPanel;
}

const Sport& selectedSport()
{
    return sportOf(core::Screen::game().l_currentSportType);
}

Selection selection()
{
    return {core::Screen::game(), selectedSport()};
}

QString matchTitle()
{
    const core::GameManager& game = core::Screen::game();
    return game.teamA_Name + " vs " + game.teamB_Name;
}

} // namespace teambuilder
