/*
 * Holds the fixed table of clubs and invents their players on demand. A player's id encodes club
 * and place, so playerWithId() splits it, checks both halves and indexes into squadOf(). That
 * function builds a squad through inventSquad() at first use and keeps it, so references and
 * pointers into it stay good for the whole run. Nothing here touches the database.
 */
#include "game/clubs.h"

#include "base/dice.h"
#include "base/refusal.h"

#include <QStringList>

#include <map>

namespace sandbox {
namespace {

// A player's id is the club's id times this, plus the place in the squad.
constexpr int idsPerClub = 100;

// Ids run from 1 without gaps, in list order, because clubWithId() takes the club at index id - 1.
const QList<Club> clubs = {
    {1, cricketId, "Konkan Cyclones", "KON", "#2F80ED"},  {2, cricketId, "Malwa Monarchs", "MAL", "#E0A020"},
    {3, cricketId, "Nilgiri Nomads", "NIL", "#1FA971"},   {4, cricketId, "Thar Scorpions", "THR", "#E8622C"},
    {5, cricketId, "Sundarban Herons", "SUN", "#14A3B8"}, {6, cricketId, "Aravalli Archers", "ARA", "#D6405C"},
    {7, cricketId, "Kaveri Comets", "KAV", "#8E5BE8"},    {8, cricketId, "Zanskar Yaks", "ZAN", "#6B84B8"},
    {9, kabaddiId, "Doab Rhinos", "DOA", "#D9480F"},      {10, kabaddiId, "Satpura Bisons", "SAT", "#2B9348"},
    {11, kabaddiId, "Chambal Cobras", "CHA", "#7048E8"},  {12, kabaddiId, "Malabar Tuskers", "MLB", "#1C7ED6"},
    {13, kabaddiId, "Kutch Flamingos", "KUT", "#E64990"}, {14, kabaddiId, "Terai Wolves", "TER", "#748FAE"},
    {15, kabaddiId, "Godavari Gaurs", "GOD", "#D99A1B"},  {16, kabaddiId, "Kumaon Kestrels", "KUM", "#0CA6A0"},
};

const QStringList firstNames = {"Aarav",  "Advik",  "Bhavin", "Chirag", "Daksh",  "Eshan",  "Farhan", "Girish",
                                "Harit",  "Imran",  "Jatin",  "Kunal",  "Lokesh", "Manav",  "Nakul",  "Omkar",
                                "Pranit", "Raghav", "Samar",  "Tejas",  "Uday",   "Vihaan", "Yatin",  "Zubin"};

const QStringList surnames = {"Ahluwalia", "Bakshi", "Chitnis", "Dastur",  "Ekbote",   "Gokhale", "Hegde",  "Irani",
                              "Jaitly",    "Kamat",  "Lahiri",  "Mahajan", "Nadkarni", "Oberoi",  "Phadke", "Qadri",
                              "Ranade",    "Sarin",  "Talwar",  "Uppal",   "Vaidya",   "Wadia",   "Zaveri"};

QList<Player> inventSquad(const Club& club)
{
    const Sport& sport = sportWithId(club.sportId);
    // The club's id is the seed, so the same squad comes out on each run. The order of the rolls
    // counts too: one more roll in the loop would change the values after it.
    Dice dice{club.id};
    QList<Player> squad;
    for (const Role& role : sport.roles) {
        for (int i = 0; i < role.inSquad; ++i) {
            const int place = static_cast<int>(squad.size());
            // The two lists' lengths share no factor, so no two players get the same name.
            const int serial = club.id * 17 + place;
            // Credits are rolled in halves: 17 becomes 8.5. Each half above the cheapest also adds
            // 5 to the average, so dearer players tend to score better.
            const int halfCredits = dice.between(sport.cheapest, sport.dearest);
            squad.append({
                .id = club.id * idsPerClub + place,
                .club = &club,
                .role = &role,
                .name = firstNames[serial * 5 % firstNames.size()] + ' ' + surnames[serial * 7 % surnames.size()],
                .shirtNumber = place * 6 + dice.between(1, 6),
                .credit = halfCredits / 2.0,
                .averagePoints = 20 + (halfCredits - sport.cheapest) * 5 + dice.between(0, 20) / 2.0,
            });
        }
    }
    return squad;
}

} // namespace

QList<const Club*> clubsOf(const Sport& sport)
{
    QList<const Club*> found;
    for (const Club& club : clubs) {
        if (club.sportId == sport.id)
            found += &club;
    }
    return found;
}

const Club& clubWithId(int id)
{
    require(id >= 1 && id <= clubs.size(), "Club not found.");
    return clubs[id - 1];
}

const Player& playerWithId(int id)
{
    // Id 305 is club 3, place 5. The club is checked first, so clubWithId() can't refuse with its
    // own message.
    const int clubId = id / idsPerClub;
    const int place = id % idsPerClub;
    require(clubId >= 1 && clubId <= clubs.size() && place < squadOf(clubWithId(clubId)).size(), "Player not found.");
    return squadOf(clubWithId(clubId))[place];
}

// Players keep a pointer to the club passed in on the first call, so it must be an entry of the
// table, not a passing copy.
const QList<Player>& squadOf(const Club& club)
{
    static std::map<int, QList<Player>> squads;
    QList<Player>& squad = squads[club.id];
    if (squad.isEmpty())
        squad = inventSquad(club);
    return squad;
}

} // namespace sandbox
