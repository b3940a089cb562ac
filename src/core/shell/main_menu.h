#pragma once

#include "core/context.h"
#include "core/records/matches.h"

namespace core {

/// What the main scene does for all of its screens: Play Now, and the way back from the deposit screen.
class MainMenu : public scene::Component, public scene::Single<MainMenu> {
    Q_OBJECT

public:
    explicit MainMenu(const Context& context);

    /// Play Now: fetches the upcoming matches of the selected sport.
    void MatcheList();
    /// Leaves the deposit screen for the screen that opened it.
    void Back();

    // Set by the scene.
    scene::Screen* contestPanel = nullptr;
    scene::Screen* myKeysPanel = nullptr;
    scene::Screen* key_BuyPanel = nullptr;
    scene::Screen* myBalancePanel = nullptr;
    scene::Screen* add_cash = nullptr;

signals:
    void upcomingMatchesArrived(const core::MatchesListResponseData& data);
    /// The deposit screen was left for My Keys.
    void returnedToKeys();
};

} // namespace core
