#pragma once

#include "support/driver.h"
#include "support/scripted_server.h"

/// The app against a scripted server.
class AppTest : public Driver {
public:
    /// Starts the app, or starts it anew; its first requests are left waiting.
    void launch();
    /// Starts with nobody signed in, and stops at the sign-in panel.
    void openSignIn();
    /// Starts as a returning user, and stops at the first moment of the main scene, its requests waiting.
    /// The tour is over, unless the test has set "IsNewUser".
    void openMainScene();
    /// The same, with Home's requests answered by empty replies.
    void openHome();

    ScriptedServer server{[this] { settle(); }};

protected:
    ~AppTest() override { quit(); }

private:
    void passGate();
};
