#pragma once

#include "core/widgets/poup_panel.h"
#include "signin/login/login_controller.h"
#include "support/app_test.h"

/// The app at its sign-in panel, under a plain dialog on which a test starts its tasks.
class ScreenTest : public AppTest {
protected:
    ScreenTest()
    {
        openSignIn();
        keepToken();
        dialog.emplace(signin::LoginController::instance).show();
        settle();
    }

    // The views go before the screens that they show.
    ~ScreenTest() override { app->stage.clear(); }

    core::PoupPanel& screen() { return *dialog; }

private:
    std::optional<core::PoupPanel> dialog;
};
