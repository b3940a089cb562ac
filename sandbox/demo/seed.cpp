#include "demo/seed.h"

#include "accounts/referrals.h"
#include "accounts/users.h"
#include "content/news.h"
#include "content/notifications.h"
#include "demo/career.h"
#include "kyc/kyc.h"
#include "ladder/keys.h"
#include "money/cash.h"
#include "support/tickets.h"

namespace sandbox {
namespace {

struct Person {
    QString name;
    QString teamName;
    QString mobile = {};
    QString email = {};
};

const Person demo{"Asha Rao", "Asha's Aces", demoMobile, "demo@example.com"};
const Person newcomer{"Nikhil Bose", "Fresh Legs", "9000000003"};
const Person partnerUser{"Tara Menon", "Tara Titans", "9000000004", "tara@example.com"};
const QString demoReferCode = "VORNIK01";

// Players also name their teams in the scripts of India, which need a font other than the Latin one.
const QStringList botTeams = {
    "गुगली गैंग",       "Yorker Yodhas",  "Raid Rangers", "Silly Point",  "Night Watchmen", "Ankle Holders",
    "Cover Drivers", "Super Tacklers", "Doosra Dons",  "Bonus Liners", "Third Umpires",  "Chain Breakers",
    "Reverse Sweep", "Corner Kings",   "Maiden Overs", "Toe Touchers", "Free Hitters",   "Long Stoppers",
};

struct Friend {
    Person person;
    /// The level at which they bought a key after their first deposit, or 0 for no deposit.
    int level;
    bool isVerified;
};

const QList<Friend> friends = {
    {{"Dev Kapadia", "Dev's Dynamos"}, 10, true},  {{"Ira Kulkarni", "Pune Pacers"}, 5, true},
    {{"Sana Mirchi", "Spice Spinners"}, 1, false}, {{"Om Trivedi", "Om Strikers"}, 0, false},
    {{"Ria D'Mello", "Goa Gully XI"}, 0, true},    {{"Jay Solanki", "Jay Walkers"}, 1, false},
    {{"Noor Ansari", "Noor Knights"}, 0, false},   {{"Ved Pathak", "Ved's Raiders"}, 5, true},
    {{"Anu George", "Kochi Kickers"}, 0, false},
};

int addPerson(const World& world, const Person& person)
{
    const int id = createUser(world);
    world.db.run("UPDATE users SET name = ?, team_name = ?, dob = '1994-06-15', state = 'Maharashtra' WHERE id = ?",
                 {person.name, person.teamName, id});
    if (!person.mobile.isEmpty())
        setContact(world, id, Contact::Mobile, person.mobile);
    if (!person.email.isEmpty())
        setContact(world, id, Contact::Email, person.email);
    return id;
}

void passKyc(const World& world, int userId)
{
    const std::pair<KycItem, Document> documents[] = {
        {KycItem::Address, {"999912345678"}},
        {KycItem::Pan, {"ABCDE1234F"}},
        {KycItem::Bank, {"001234567890", "SANDBOX BANK", "SAND0001234"}},
    };
    for (const auto& [item, document] : documents) {
        submitKyc(world, userId, item, document);
        approveKyc(world, userId, item);
    }
}

int addDemoUser(const World& world)
{
    const int id = addPerson(world, demo);
    world.db.run("UPDATE users SET city = 'Pune', pincode = '411001', gender = 2, refer_code = ? WHERE id = ?",
                 {demoReferCode, id});
    welcome(world, id);
    passKyc(world, id);
    markNewsRead(world, id, articleWithId(4));
    return id;
}

void addFriends(const World& world)
{
    int serial = 0;
    for (auto [person, level, isVerified] : friends) {
        person.mobile = QString("800000000%1").arg(++serial);
        person.email = QString("friend%1@example.com").arg(serial);
        const int id = addPerson(world, person);
        acceptInvitation(world, id, demoReferCode);
        if (level > 0) {
            deposit(world, id, priceOfKeys(levelAt(level), 1));
            buyKeys(world, id, levelAt(level), 1);
        }
        if (isVerified)
            passKyc(world, id);
    }
}

void addTickets(const World& today, int userId)
{
    const World lastWeek = today.at(today.now - 8 * day);
    const int solved = openTicket(lastWeek, userId, Department::Kyc, "Can I use a passport as my address proof?");
    addTicketMessage(today.at(lastWeek.now + hour), solved, Author::Support,
                     "Yes. An Aadhaar card, a voter ID, a driving licence and a passport are all accepted.");
    closeTicket(today, solved);

    const World yesterday = today.at(today.now - day);
    const int open =
        openTicket(yesterday, userId, Department::Payments, "Why did my bank receive less than I withdrew?");
    addTicketMessage(
        today.at(yesterday.now + hour), open, Author::Support,
        "TDS is held back from what you withdraw beyond your deposits. The TDS report lists each deduction.");
    addTicketMessage(today.at(yesterday.now + 2 * hour), open, Author::User, "Thanks. Can I get that as a PDF?");
}

} // namespace

void seed(const World& world)
{
    const World opening = world.at(world.now - careerLength - day);
    const int demoId = addDemoUser(opening);
    welcome(world, addPerson(world, newcomer));
    world.db.run("UPDATE users SET has_partner = 1 WHERE id = ?", {addPerson(world, partnerUser)});
    for (const QString& team : botTeams)
        world.db.run("UPDATE users SET is_bot = 1 WHERE id = ?", {addPerson(opening, {team, team})});
    addFriends(opening);

    playCareer(world, demoId);
    addTickets(world, demoId);
    notify(world, demoId, Topic::Contest, {},
           "The line-ups are out for your next match. Check your team before it locks.");
}

void setDemoPassword(const World& world, const QString& password)
{
    for (const Person& person : {demo, newcomer, partnerUser}) {
        if (const auto user = findUser(world, person.mobile))
            setPassword(world, user->id, password, password);
    }
}

} // namespace sandbox
