/*
 * Stands between the app and the sandbox, and checks that the app can get out of wherever it ended
 * up. Settling calls awaitOutsideWork, which passes one queued request to the subclass's answer.
 * That can fetch a sound reply with askSandbox and hand it on, spoiled or not, through deliver.
 */
#include "stress.h"

#include "support/view_search.h"

device::HttpReply Stress::askSandbox(const device::HttpRequest& request)
{
    device::HttpReply answer;
    const Hold call = http.send(request, [&](const device::HttpReply& reply) { answer = reply; });
    // Named with its class on purpose: the override could take the app's next request and answer
    // it inside this one.
    Journey::awaitOutsideWork();
    return answer;
}

void Stress::deliver(Saboteur::Call& call, const device::HttpReply& reply, std::optional<Fault> fault)
{
    // Pressed before the reply is handed over, so the app may drop the request. Its done is then
    // empty and nothing is called.
    if (fault == Fault::ScreenLeft && !app->leaving())
        app->stage.pressBack();
    if (const auto done = std::exchange(call.done, {}))
        done(fault ? spoil(reply, *fault) : reply);
}

void Stress::expectNotStuck()
{
    // Long enough for a gallery pick, a logout and the wait at the gate.
    advance(3s);
    QStringList way;
    // The limit turns a circle of screens into a failure. Closing a popup uses up a round too.
    for (int step = 0; step < 40; ++step) {
        if (!popupText().isEmpty()) {
            ASSERT_TRUE(tapAnyOf({"Button_Close", "Button_Yes"}));
            continue;
        }
        if (frontScreen() == "Home" && canTap("HomeBottomBar/mykeys"))
            return expectNothingHeld();
        if (canTap("Button_SignIn"))
            return expectNothingHeld();

        way.append(frontScreen());
        if (!isLoading())
            expectNothingHeld();
        // These screens have no way back, only a way on.
        if (tapAnyOf({"m_restartAppButton", "Button_Retry", "Button_Decline", "SaveTeamName/Button_Logout",
                      "Button_OpenSignIn", "HomeBottomBar/home"})) {
            advance(3s);
            continue;
        }
        ASSERT_FALSE(isLoading() && frontScreen() != "MyCropper" && frontScreen() != "LoginController")
            << "The overlay is left up over " << qPrintable(frontScreen());
        pressBack();
        if (frontScreen() == "LoginController")
            advance(3s);
    }
    FAIL() << "Stuck: " << qPrintable(way.join(" > ")) << "\n" << qPrintable(texts().join(" | ").left(600));
}

bool Stress::awaitOutsideWork()
{
    // Sandbox calls under way go first. Otherwise one request is answered per call, and returning
    // true makes settle come round again.
    if (http.busy())
        return Journey::awaitOutsideWork();
    const auto call = saboteur.takeNext();
    if (call)
        answer(*call);
    return call != nullptr;
}

bool Stress::tapAnyOf(const QStringList& names)
{
    // The order of the names is the order of preference.
    const auto found = std::ranges::find_if(names, [this](const QString& name) { return canTap(name); });
    if (found != names.end())
        tap(*found);
    return found != names.end();
}

void Stress::expectNothingHeld()
{
    for (const QQuickItem* each : view::shownItems(root())) {
        const auto* control = each->property("control").value<ui::Control*>();
        // Resend is held by its own countdown.
        if (control && !control->objectName().contains("resend", Qt::CaseInsensitive)) {
            EXPECT_FALSE(control->busy()) << qPrintable(frontScreen() + " still holds " + control->objectName());
        }
    }
}
