#include "core/shell/home_bottom_bar.h"

#include "core/server/server_communication.h"
#include "core/state/game_manager.h"

namespace core {

HomeBottomBar::HomeBottomBar(const Context& context)
    : Screen(context, Layer::Bar)
{
    home.onClick([this] {
        game().l_currentSportType = cricketId;
        HomeActive();
    });
    coontest.onClick([this] {
        const bool otherSport = game().l_currentSportType != cricketId;
        game().l_currentSportType = cricketId;
        // Tapped again over another sport's list, the list is shown anew for cricket, so that no row of the other
        // sport stays to open its match under cricket's rules.
        if (scene::Screen* matches = panel.at(0); otherSport && matches && matches->isShown())
            matches->hide();
        ChangePanel(0);
    });
    mykeys.onClick([this] { ChangePanel(1); });
    wallet.onClick([this] { ChangePanel(2); });
    menu.onClick([this] { ChangePanel(3); });
}

void HomeBottomBar::setPage(Tab tab, scene::Screen& page)
{
    panel.at(tab - Matches) = &page;
    connect(&page, &scene::Screen::shownChanged, this, [this, tab, &page] {
        if (page.isShown()) {
            current = tab;
            hidePagesBut(&page);
            emit pageOpened();
        } else if (current() == tab) {
            current = Home;
        }
    });
}

void HomeBottomBar::HomeActive()
{
    server().PlayClick_Home();
    hidePagesBut(nullptr);
    emit homeActivated();
}

void HomeBottomBar::ChangePanel(int pageID)
{
    emit pageChosen();
    scene::Screen* page = panel.at(pageID);
    if (!page || page->isShown())
        return;
    server().PlayClick_Home();
    page->show();
}

void HomeBottomBar::hidePagesBut(const scene::Screen* kept)
{
    for (scene::Screen* page : panel) {
        if (page && page != kept)
            page->hide();
    }
}

} // namespace core
