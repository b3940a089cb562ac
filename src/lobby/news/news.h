/*
 * Shows a list of news rows that is fetched each time the screen is shown, and opens a chosen
 * row's page in a web screen that it owns.
 */
#pragma once

#include "core/widgets/open_url_screen.h"
#include "lobby/news/records.h"
#include "platform/ui/list.h"

namespace lobby {

struct NewsRow {
    QString hadding;
    QString details;
    QString image;
    // The reverse of the record's `IsRead`.
    bool unread;
};
BOOST_DESCRIBE_STRUCT(NewsRow, (), (hadding, details, image, unread))

/// The server's news. Opening an item marks it read and shows its page.
class News : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Home")

    UI_LIST(NewsRow, newsContener)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit News(core::Screen* parent);

    Q_INVOKABLE void ReadNews(int index);

signals:
    void closed();

private:
    void onShow() override { ShowNews(); }

    void ShowNews();
    void OpenWebview(const QString& url, const QString& title) { PageOpen.Open(title, url); }
    void Close();

    core::OpenURLScreen PageOpen{this};
    // Parallel to the rows of `newsContener`: `ReadNews` checks its index against the rows and
    // then uses it here, so the two must be replaced together.
    std::vector<NewsData> _items;
    scene::Task _reading;
};

} // namespace lobby
