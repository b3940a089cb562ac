#pragma once

#include "support/app_test.h"

/// The app on its More tab.
class MoreTest : public AppTest {
protected:
    void SetUp() override
    {
        openHome();
        tap("HomeBottomBar/menu");
    }

    static constexpr auto refused = R"({"status":0,"message":"Not today."})";
};
