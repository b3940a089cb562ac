/*
 * Keeps the fetched news twice under one index: as rows for the view, and as records with the ID
 * and page address that opening an item needs. Opening an unread item first tells the server, and
 * the reply then clears the row's mark and opens the page; a read one opens at once.
 */
#include "lobby/news/news.h"

#include "core/server/api.h"

namespace lobby {
namespace {

NewsRow rowOf(const NewsData& item)
{
    return {item.Title, item.Description, item.Image, !item.IsRead};
}

struct Listed {
    std::vector<NewsData> items;
    std::vector<NewsRow> rows;
};

} // namespace

News::News(core::Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    backRuns(btn_back, [this] { Close(); });
}

void News::ReadNews(int index)
{
    if (!newsContener.at(index))
        return;
    // Ended even if the new item needs no request, so that an earlier item's reply does not open
    // its page over this one.
    _reading.end();
    const NewsData& item = _items[index];
    if (item.IsRead)
        return OpenWebview(item.WebViewUrl, item.Title);

    // The item is captured by copy, as a reload may replace `_items` before the reply comes.
    _reading = start(
        api::get<NewsResponse>(api::path(ServerConfig::KEY_NEWS_READ, item.ID)).then([this, index, item](const auto&) {
            NewsRow row = rowOf(item);
            row.unread = false;
            newsContener.set(index, row);
            OpenWebview(item.WebViewUrl, item.Title);
        }));
}

void News::ShowNews()
{
    start(api::get<NewsResponse>(ServerConfig::KEY_NEWS_SHOW)
              .holding(loading())
              .holding(newsContener)
              .then(
                  [](NewsResponse reply) {
                      Listed listed{std::move(reply.data.value), {}};
                      listed.rows = ui::rowsOf(listed.items, rowOf);
                      return listed;
                  },
                  [this](Listed& listed) {
                      _items = std::move(listed.items);
                      newsContener.assign(std::move(listed.rows));
                  }));
}

void News::Close()
{
    hide();
    emit closed();
}

} // namespace lobby
