#pragma once

#include "core/records/envelope.h"

namespace services {

struct TDSReport {
    QString Title = {};
    QString OrderId = {};
    double Amount = 0;
    QString CreatedAt = {};
};
BOOST_DESCRIBE_STRUCT(TDSReport, (), (Title, OrderId, Amount, CreatedAt))

struct TDSReportData {
    double TotalDeposit = 0;
    double TotalWithdraw = 0;
    double TotalTdsDeducted = 0;
    double TdsToBePaid = 0;
    bool IsDownload = false;
    std::vector<TDSReport> TdsReport = {};
    QString DownloadLink = {};
};
BOOST_DESCRIBE_STRUCT(TDSReportData, (),
                      (TotalDeposit, TotalWithdraw, TotalTdsDeducted, TdsToBePaid, IsDownload, TdsReport, DownloadLink))
using TDSRepostResponse = core::Envelope<TDSReportData>;

} // namespace services
