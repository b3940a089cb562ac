#pragma once

#include "core/screen.h"
#include "wallet/reports/date_span.h"

namespace wallet {

/// The sheet on which a history's filter is put together. Nothing on it counts until it is applied.
class FilterOption : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a history")

    UI_CONTROL(ui::Choice, selectedEnum)
    UI_CONTROL(ui::Button, from_date)
    UI_CONTROL(ui::Button, to_date)
    UI_CONTROL(ui::Choice, transaction_type)
    UI_CONTROL(ui::Button, apply_filter)
    UI_CONTROL(ui::Button, btn_reset)
    UI_CONTROL(ui::Button, batck_btn)

public:
    /// `types` are the server's names for the kinds of row, exactly as it takes them.
    FilterOption(core::Screen* parent, const QStringList& types);

    /// Back to all rows of all times.
    void reset();
    /// The pieces of the query that the controls now describe.
    QStringList parameters() const;

private:
    enum filterEnum { ALL, Timmed };

    void onShow() override { _dates.reset(); }
    void select(filterEnum period);

    QStringList options;
    DateSpan _dates{*this, from_date, to_date};
};

} // namespace wallet
