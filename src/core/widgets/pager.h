#pragma once

#include "platform/scene/task.h"
#include "platform/ui/list.h"

#include <functional>
#include <utility>

namespace core {

/// Fills a list page by page. One page is asked for at a time, and a page that failed is asked for again.
///
///     _pager.restart([this](int page) {
///         return start(_pager.bringing(api::get<Reply>(pathOf(page)), rowsOf));
///     });
template <class Row>
class Pager {
public:
    using Fetch = std::function<scene::Task(int page)>;

    /// A page of at least `pageSize` rows is followed by the load-more row.
    Pager(ui::List<Row>& list, int pageSize)
        : _list(list)
        , _pageSize(pageSize)
    {
        list.loadMore.onClick([this] { next(); });
    }

    /// Drops any page on its way and asks for the first of a new query. The rows stay until that arrives.
    scene::Task restart(Fetch fetch)
    {
        _request.end();
        _fetch = std::move(fetch);
        _pagesShown = 0;
        _list.hasMore = false;
        next();
        return _request;
    }

    void next()
    {
        if (_request.running() || !_fetch)
            return;
        _request = _fetch(_pagesShown + 1);
        _request.keep(_list.hold());
        _request.keep(_list.loadMore.hold());
    }

    /// Has `request` bring a page, whose rows `rowsOf` makes of the reply's record where a long reply is read, off the
    /// GUI thread: made on it, 10,000 rows held the frame that drew the first of them. `shown` runs once they are in.
    template <class Request, class RowsOf>
    Request bringing(Request request, RowsOf rowsOf, std::function<void()> shown = {})
    {
        request.then(std::move(rowsOf), [this, shown = std::move(shown)](std::vector<Row>& rows) {
            arrived(std::move(rows));
            if (shown)
                shown();
        });
        return request;
    }

    /// Like `bringing`, for a page that brings more than its rows: `pageOf` makes it with its rows in `rows`, and
    /// `shown` gets the rest once they are in.
    template <class Request, class PageOf, class Shown>
    Request bringingPage(Request request, PageOf pageOf, Shown shown)
    {
        request.then(std::move(pageOf), [this, shown = std::move(shown)](auto& page) {
            arrived(std::move(page.rows));
            shown(std::as_const(page));
        });
        return request;
    }

    void arrived(std::vector<Row> rows)
    {
        _list.hasMore = int(rows.size()) >= _pageSize;
        if (++_pagesShown == 1)
            _list.assign(std::move(rows));
        else
            _list.append(std::move(rows));
    }

private:
    ui::List<Row>& _list;
    int _pageSize;
    int _pagesShown = 0;
    Fetch _fetch;
    scene::Task _request;
};

} // namespace core
