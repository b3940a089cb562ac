#pragma once

#include "support/journey.h"

struct SportCase {
    QString name;
    /// The sport's tab in the match list.
    int tab;
    /// How many to pick under each role's tab, for journeys that build a team.
    std::vector<int> picks = {};
};

/// A journey that is walked once for each sport.
class SportJourney : public Journey, public testing::WithParamInterface<SportCase> {
public:
    /// A picture named for the screen and the sport.
    void shoot(const QString& screen) { snap(screen + '-' + GetParam().name); }

    /// Signs the demo user in and opens the sport's match list.
    void openMatches()
    {
        openAsDemo();
        tap("coontest");
        tap(QString("sports/%1").arg(GetParam().tab));
    }
};
