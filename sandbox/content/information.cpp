#include "content/information.h"

#include "game/teams.h"
#include "http/html.h"
#include "routes.h"

namespace sandbox {
namespace {

struct InformationPage {
    /// Empty for a page that is not among the app's links.
    QString key;
    QString slug;
    QString title;
    QString markup;
};

QString section(const QString& heading, const QString& text)
{
    return html::heading(heading) + html::paragraph(text);
}

QString pointsTables()
{
    QString markup = html::paragraph(QString("Your captain's points count %1 times, and your vice-captain's %2 times.")
                                         .arg(captainFactor)
                                         .arg(viceCaptainFactor));
    for (const Sport& sport : sports()) {
        QList<std::pair<QString, QString>> rows;
        for (const Scoring& scoring : sport.scoring)
            rows.append({scoring.name, QString("+%1").arg(scoring.points)});
        markup += html::heading(sport.name) + html::table(rows);
    }
    return markup;
}

const QList<InformationPage>& informationPages()
{
    using html::paragraph;
    static const QList<InformationPage> pages = {
        {"about_us", "about-us", "About us",
         paragraph("Fantasy Vornik is fantasy cricket and kabaddi, played one against one up a ladder of 22 levels. "
                   "In this sandbox the clubs, the players, your opponents and the money are all invented.")
             + html::link("how-to-play", "How to play", "/pages/how-to-play", html::Look::Plain)},
        {"how_to_play", "how-to-play", "How to play",
         section("Get a key", "Keys are sold at levels 1, 5 and 10. Each key enters one contest of its level.")
             + section("Pick a team",
                       "Choose 11 cricketers or 7 kabaddi players for 100 credits, then a captain and a vice-captain.")
             + section(
                 "Climb",
                 "Outscore your opponent and the key moves up a level. Lose, and it is spent. A draw gives it back.")
             + section("Cash out", "Redeem keys at levels 8 and 13, or play on for the rewards higher up.")},
        {"fantasy_point_system", "points", "Fantasy points system", pointsTables()},
        {"faq", "faq", "FAQs",
         section("Who am I playing against?", "A bot. It shows itself when the line-ups are out.")
             + section("Where is my OTP?", "The sandbox prints it on its console.")
             + section("Can I change my team?", "You can edit it, or switch to another, until the match starts.")},
        {"fair_play", "fair-play", "Fair play",
         paragraph("Teams lock when the match starts, and nobody can see an opponent's team before then.")},
        {"legality", "legality", "Legality",
         paragraph("You must be 18 or older. No real money is staked or won in the sandbox.")},
        {"responsible_play", "responsible-play", "Responsible play",
         paragraph("Set deposit limits, or take a break of up to 15 days, under Gaming Controls.")},
        {"terms_and_condition", "terms", "Terms and conditions",
         paragraph("This page stands in for the terms of a real service. Nothing in the sandbox binds anyone.")},
        {"privacy_policy", "privacy", "Privacy policy",
         paragraph("Everything you enter stays in the sandbox's data folder on this machine. Photos of documents are "
                   "not kept. Deleting your account deletes all of it.")},
        {"withdraw_terms", "withdrawals", "Withdrawal terms",
         paragraph("Winnings can be withdrawn once your address, PAN card and bank account are verified. TDS is held "
                   "back from whatever you withdraw beyond your deposits.")},
        {"refund_policy", "refunds", "Refund policy", paragraph("A contest that ends in a draw returns its key.")},
        {"RefundAndCancellation", "cancellation", "Refund and cancellation",
         paragraph("A purchase of keys and an entry in a contest are final. A failed payment takes nothing.")},
        {"disclaimer", "disclaimer", "Disclaimer",
         paragraph("Any likeness between the sandbox's clubs and players and real ones is chance.")},
        {"", "community", "Community", paragraph("This page stands in for Fantasy Vornik's social channels.")},
    };
    return pages;
}

Reply showPage(const Call& call)
{
    const auto page = std::ranges::find(informationPages(), call.arguments[0], &InformationPage::slug);
    require(page != informationPages().end(), "Page not found.");
    return html::page(page->title, page->markup);
}

} // namespace

QJsonObject informationLinks(const World& world)
{
    QJsonObject links;
    for (const InformationPage& page : informationPages()) {
        if (!page.key.isEmpty())
            links[page.key] = world.url("/pages/" + page.slug);
    }
    return links;
}

void addInformationRoutes(Router& router)
{
    router.pages.get("pages/{}", showPage);
}

} // namespace sandbox
