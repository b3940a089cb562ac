#include "teambuilder/preview/formation.h"

#include "core/state/enums.h"

namespace teambuilder {

int firstRowSize(const Sport& sport, const Role& role, int players, bool savedTeam)
{
    if (sport.id == core::cricketId && players == 5)
        return 3;
    return std::min(players, savedTeam && role.code == "defender" ? 2 : 4);
}

QString tokenName(const QString& name)
{
    constexpr int longest = 10;
    QStringList words = name.trimmed().split(u' ');
    words.first().truncate(1);
    const QString shortened = words.join(u' ');
    return shortened.size() > longest ? shortened.left(longest) + ".." : shortened;
}

QString leaderBadge(const PoolPlayer& player, int captainId, int viceCaptainId)
{
    if (player.ID == viceCaptainId || player.IsVicecaptain)
        return "VC";
    if (player.ID == captainId || player.IsCaptain)
        return "C";
    return {};
}

} // namespace teambuilder
