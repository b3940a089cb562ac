#include "wallet/history/history.h"

#include "core/server/api.h"

namespace wallet {

History::History(const core::Context& context, QString path, const QStringList& types)
    : Screen(context, core::Layer::Page)
    , _path(std::move(path))
    , filter_options(this, types)
{
    btn_filter.onClick([this] {
        filter_options.show();
        emit filterOpened();
    });
    filter_options.apply_filter.onClick([this] {
        KeyData().keep(loading().hold());
        filter_options.hide();
    });
    backRuns(btn_back, [this] { Close(); });
}

scene::Task History::KeyData()
{
    transactionContener.clear();
    NoData.hide();
    return _pager.restart([this, filter = filter_options.parameters()](int page) {
        return fetch(api::query(_path, QStringList{QString("page=%1").arg(page)} + filter));
    });
}

void History::ClearData()
{
    transactionContener.clear();
    filter_options.reset();
}

void History::Close()
{
    hide();
    emit closed();
}

} // namespace wallet
