#pragma once

#include "saboteur.h"
#include "support/journey.h"

/// A journey whose replies can be spoiled, and the checks that say the app is not stuck.
class Stress : public Journey {
protected:
    Stress() { transport = &saboteur; }
    ~Stress() override { quit(); }

    bool awaitOutsideWork() override;
    /// Gives the app its reply to one request.
    virtual void answer(Saboteur::Call& call) = 0;
    device::HttpReply askSandbox(const device::HttpRequest& request);
    /// Spoils the reply and hands it over, if the app still wants it.
    void deliver(Saboteur::Call& call, const device::HttpReply& reply, std::optional<Fault> fault);

    /// With nothing on its way, no overlay is up, no button is held, and Home or the sign-in panel can be reached.
    void expectNotStuck();

    Saboteur saboteur;

private:
    bool tapAnyOf(const QStringList& names);
    void expectNothingHeld();
};
