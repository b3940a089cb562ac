#pragma once

#include "support/driver.h"

/// From Home or any tab to the GST report.
inline void openGstReport(Driver& user)
{
    user.tap("HomeBottomBar/menu");
    user.tap("bill_panel_btn");
}
