#pragma once

#include "platform/scene/task.h"
#include "platform/ui/list.h"

namespace core {

/// Fills a list page by page. One page is asked for at a time, and a page that failed is asked for again.
///
///     _pager.restart([this](int page) {
///         return start(api::get<Reply>(pathOf(page)).then([this](const auto& reply) { _pager.arrived(rowsOf(reply));
///         }));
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
