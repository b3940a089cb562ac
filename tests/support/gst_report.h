#pragma once

#include "app/main_scene.h"
#include "support/driver.h"

/// From anywhere in the main scene to the GST report.
inline void openGstReport(Driver& user)
{
    user.app->mainScene()->wallet.gst_Panel.show();
    user.settle();
}
