#include "content/news.h"

#include "content/pictures.h"
#include "http/html.h"
#include "routes.h"

namespace sandbox {
namespace {

const QList<Article> articles = {
    {1,
     "The Monsoon T20 League is under way",
     "Eight clubs, and a new match every few minutes.",
     "The Konkan Cyclones open their title defence with an unchanged attack, while the Zanskar Yaks have come down "
     "from the hills with three new spinners. Line-ups are out a quarter of an hour before each match.",
     {Glyph::Cricket, "#4ADE9B"}},
    {2,
     "Defenders rule the Red Earth Cup",
     "One tackle is worth more than two touch points.",
     "Raiders take the headlines, but the points table tells another story. The Satpura Bisons' corners have "
     "stopped one raid in three, and a defender as captain is no longer a bold choice.",
     {Glyph::Kabaddi, "#FF8585"}},
    {3,
     "Redeem, or play on?",
     "What the climbers do when they reach Level 8.",
     "Levels 8 and 13 are the two places where a key can be turned into cash. Those with several keys tend to "
     "redeem one and send the rest on up the ladder.",
     {Glyph::Key, "#FFDD75"}},
    {4,
     "Play within your limits",
     "Deposit limits and breaks are under Gaming Controls.",
     "You can cap your deposits for a day, a week and a month, or step away for up to fifteen days. A break "
     "cannot be ended early.",
     {Glyph::Shield, "#8FB4FF"}},
};

const QList<Banner> banners = {
    {1,
     "22 levels. ₹1 Crore.",
     "Win one-to-one contests and take your key all the way up the ladder.",
     {Glyph::Trophy, "#F9B736"}},
    {2, "50% deposit bonus", "Add ₹100 or more with the coupon WELCOME50.", {Glyph::Wallet, "#4ADE9B"}},
    {3, "Bring a friend", "Earn up to four Level 1 keys for everyone you invite.", {Glyph::Friends, "#8FB4FF"}},
};

Reply listNews(const Call& call)
{
    return answer(jsonList(articles, [&](const Article& article) {
        const auto read =
            call.db.row("SELECT 1 FROM read_news WHERE user_id = ? AND news_id = ?", {call.userId, article.id});
        return QJsonObject{
            {"ID", article.id},
            {"Title", article.title},
            {"Description", article.summary},
            {"Image", pictureUrl(call, Art::News, article.id)},
            {"IsRead", read.has_value()},
            {"WebViewUrl", call.url(QString("/news/%1").arg(article.id))},
        };
    }));
}

Reply readNews(const Call& call)
{
    markNewsRead(call, call.userId, articleWithId(call.id(0)));
    return listNews(call);
}

Reply showArticle(const Call& call)
{
    const Article& article = articleWithId(call.id(0));
    return html::page(article.title,
                      html::picture(pictureUrl(call, Art::News, article.id)) + html::heading(article.summary)
                          + html::paragraph(article.story));
}

Reply listBanners(const Call& call)
{
    QList<Banner> shown = banners;
    shown.removeIf([&](const Banner& banner) {
        return call.db.row("SELECT 1 FROM hidden_banners WHERE user_id = ? AND banner_id = ?", {call.userId, banner.id})
            .has_value();
    });
    // An empty list would leave the app showing an empty panel; no list at all hides it.
    if (shown.isEmpty())
        return done("There are no banners.");
    return answer(jsonList(shown, [&](const Banner& banner) {
        return QJsonObject{{"Id", banner.id},
                           {"Image", pictureUrl(call, Art::Banner, banner.id)},
                           {"RedirectUrl", call.url("/pages/how-to-play")}};
    }));
}

Reply hideBanner(const Call& call)
{
    const Banner& banner = bannerWithId(call.body({{"PopupImageId", Whole}}).whole("PopupImageId"));
    call.db.run("REPLACE INTO hidden_banners VALUES (?, ?)", {call.userId, banner.id});
    return done("This banner will not be shown again.");
}

} // namespace

const Article& articleWithId(int id)
{
    require(id >= 1 && id <= articles.size(), "News item not found.");
    return articles[id - 1];
}

const Banner& bannerWithId(int id)
{
    require(id >= 1 && id <= banners.size(), "Banner not found.");
    return banners[id - 1];
}

int unreadNews(const World& world, int userId)
{
    return static_cast<int>(articles.size())
        - world.db.count("SELECT COUNT(*) FROM read_news WHERE user_id = ?", {userId});
}

void markNewsRead(const World& world, int userId, const Article& article)
{
    world.db.run("REPLACE INTO read_news VALUES (?, ?)", {userId, article.id});
}

void addNewsRoutes(Router& router)
{
    router.api.get("news/index", listNews);
    router.api.get("news/read/{}", readNews);
    router.pages.get("news/{}", showArticle);
    router.api.get("home/banner", listBanners);
    router.api.post("users/unsubscribe", hideBanner);
}

} // namespace sandbox
