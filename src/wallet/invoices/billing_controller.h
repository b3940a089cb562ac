#pragma once

#include "core/screen.h"
#include "platform/ui/list.h"
#include "wallet/reports/date_span.h"

namespace wallet {

struct Invoice {
    QString createDate;
    QString title;
    QString amount;
    bool downloadable = false;
    QString link;
};
BOOST_DESCRIBE_STRUCT(Invoice, (), (createDate, title, amount, downloadable))

/// The GST report: the invoices between two dates, each of which can be saved as a PDF.
class Billingcontroller : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Button, btn_fromdate)
    UI_CONTROL(ui::Button, btn_todate)
    UI_CONTROL(ui::Button, btn_filter)
    UI_CONTROL(ui::Button, btn_back)
    UI_LIST(Invoice, invoices)

public:
    explicit Billingcontroller(const core::Context& context);

    Q_INVOKABLE void download(int index);

private:
    void onShow() override;
    void Filter_Data();

    DateSpan _dates{*this, btn_fromdate, btn_todate};
};

} // namespace wallet
