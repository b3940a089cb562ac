#pragma once

#include "core/screen.h"
#include "platform/ui/list.h"

namespace services {

struct TDSReportData;

struct Deduction {
    QString date;
    QString title;
    QString orderId;
    QString amount;
};
BOOST_DESCRIBE_STRUCT(Deduction, (), (date, title, orderId, amount))

/// The tax deducted at source in a financial year: its totals, its entries and its PDF.
class Tdscontroller : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Choice, financial_year)
    UI_CONTROL(ui::Label, total_deposit)
    UI_CONTROL(ui::Label, total_withdrawal)
    UI_CONTROL(ui::Label, total_gst_paid)
    UI_CONTROL(ui::Label, total_gst_tobe_paid)
    UI_LIST(Deduction, deductions)
    /// The server has said that nothing was deducted.
    UI_PROPERTY(bool, noData, false)
    UI_CONTROL(ui::Button, btn_download)
    UI_CONTROL(ui::Button, btn_back)

public:
    /// A download is a task of `parent`, and so goes on when the report is closed.
    explicit Tdscontroller(core::Screen* parent);

private:
    void onShow() override;

    void showReport(const TDSReportData& report);

    QString _downloadLink;
};

} // namespace services
