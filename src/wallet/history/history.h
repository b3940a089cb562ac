#pragma once

#include "core/screen.h"
#include "core/widgets/pager.h"
#include "wallet/history/filter_option.h"

namespace wallet {

/// The match and the level at which keys were won.
struct WonContest {
    int ladder_id = 0;
    int listmatch_id = 0;
    int sport_type = 0;
};

struct HistoryRow {
    QString tittle;
    QString amount;
    bool debit = false;
    QString transactionId;
    QString date;
    /// Whether a tap does anything.
    bool hasDetails = false;
    /// The amount without its sign, for a row that can be expanded.
    QString plainAmount = {};
    bool expanded = false;
    WonContest contest = {};
};
BOOST_DESCRIBE_STRUCT(HistoryRow, (), (tittle, amount, debit, transactionId, date, hasDetails, plainAmount, expanded))

/// What the money history and the key history share: a list that is read page by page, and its filter.
class History : public core::Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(HistoryScreen)
    QML_UNCREATABLE("Built by the scene")

    UI_LIST(HistoryRow, transactionContener)
    /// Only the server can say that there are no rows: a list that failed to load says nothing.
    UI_CONTROL(ui::Control, NoData)
    UI_CONTROL(ui::Button, btn_filter)
    UI_CONTROL(ui::Button, btn_back)

public:
    /// A tap on the row.
    Q_INVOKABLE virtual void showDetails(int index) = 0;

signals:
    void closed();
    /// The filter's date pickers may take the window's focus.
    void filterOpened();

protected:
    History(const core::Context& context, QString path, const QStringList& types);

    /// Asks for one page, and has it shown through `ShowKeyHistory`.
    virtual scene::Task fetch(const QString& query) = 0;
    /// The page's request, with its rows made by `rowsOf` from the reply's record.
    template <class Request, class RowsOf>
    Request ShowKeyHistory(Request request, RowsOf rowsOf)
    {
        return _pager.bringing(std::move(request), std::move(rowsOf),
                               [this] { NoData.visible = transactionContener.count() == 0; });
    }

private:
    static constexpr int pageRecord = 20;

    void onShow() override { KeyData(); }
    void onHide() override { ClearData(); }

    /// Starts the list anew with the filter as it stands, which every later page then keeps to.
    scene::Task KeyData();
    void ClearData();
    void Close();

    QString _path;
    FilterOption filter_options;
    core::Pager<HistoryRow> _pager{transactionContener, pageRecord};
};

} // namespace wallet
