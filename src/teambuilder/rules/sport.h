#pragma once

#include "core/records/matches.h"
#include "teambuilder/records.h"

namespace core {
class GameManager;
}

namespace teambuilder {

/// One role of a sport: its names, where its count and limits are kept, and what is said about it.
struct Role {
    using Field = int core::GameManager::*;

    QString code;
    QString shortName;
    Field count;
    Field least;
    Field most;
    int PlayersTypeResponce::*savedCount;
    /// Ends "Pick 1-4 ".
    QString hintWord;
    /// Follows "Please Select at least 1 ".
    QString missingWord;
    QString maximumText;
    QString bandTitle;
    /// Ends the sentence about a missing role when a player of this one is refused.
    QString fullStop = ".";
};

/// All that differs between building a cricket team and a kabaddi team.
struct Sport {
    int id;
    int teamSize;
    /// In the order of the tabs, which is also the order in which the rules look at them.
    std::vector<Role> roles;
    QString savePath;
    QString fieldArt;

    /// Null for a code that the sport does not have.
    const Role* role(const QString& code) const;
    /// The name of the drawing of a player in that role.
    QString artOf(const QString& code) const;
};

/// Every id but cricket's is kabaddi.
const Sport& sportOf(int id);

/// Keeps the limits that a match list brought for the selected sport.
void copyRoleLimits(core::GameManager& game, const std::vector<core::RolesResponce>& limits);

} // namespace teambuilder
