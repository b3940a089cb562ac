/*
 * Starts the app against the scripted server and brings it to a known point, each deeper start
 * building on a shallower one.
 */
#include "support/app_test.h"

void AppTest::launch()
{
    launchOn(phone.on(server), ScriptedServer::apiBase, ScriptedServer::supportBase);
}

void AppTest::openSignIn()
{
    launch();
    passGate();
}

void AppTest::openMainScene()
{
    // The token and preferences are stored before the launch, so the app already finds a returning
    // user when it starts.
    keepToken();
    phone.preferences.setText("team_name", "Asha XI");
    phone.preferences.setNumber("UserId", 7);
    if (!phone.preferences.has("IsNewUser"))
        phone.preferences.setNumber("IsNewUser", 0);
    launch();
    passGate();
    advance(2s);
}

void AppTest::openHome()
{
    openMainScene();
    server.answerRest();
}

void AppTest::passGate()
{
    server.expectGet("app/version").reply(R"({"status":1,"data":{"Version":"1.0.0"}})");
    server.expectGet("home/common")
        .reply(R"({"status":1,"data":{"SidebarLinks":{"terms_and_condition":"https://vornik.test/terms"}}})");
}
