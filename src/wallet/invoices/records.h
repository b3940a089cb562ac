#pragma once

#include "core/records/envelope.h"

namespace wallet {

struct BillReportData {
    QString Title = {};
    double Amount = 0;
    QString CreatedAt = {};
    bool IsDownload = false;
    QString DownloadLink = {};
};
BOOST_DESCRIBE_STRUCT(BillReportData, (), (Title, Amount, CreatedAt, IsDownload, DownloadLink))
using BillReportresponse = core::Envelope<std::vector<BillReportData>>;

} // namespace wallet
