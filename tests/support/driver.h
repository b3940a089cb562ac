#pragma once

#include "app/app.h"
#include "support/fake_device.h"
#include "support/manual_clock.h"
#include "support/printers.h"

#include <QQuickItem>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Drives the real app through its real views, offscreen, on a fake device and a hand-driven clock.
///
/// Controls are given by name or by a path of names and row numbers (see `view::find`). A step that a user could
/// not take ends the test, and any QML warning fails it.
class Driver : public testing::Test {
public:
    void tap(const QString& path);
    /// Taps the topmost thing that has this caption.
    void tapText(const QString& text);
    /// Replaces what the field holds.
    void type(const QString& path, const QString& text);
    void press(Qt::Key key);
    void pressBack() { press(Qt::Key_Escape); }
    /// Drags from the middle of the item.
    void drag(const QString& path, QPoint distance);
    void choose(const QString& dropdown, const QString& option);
    /// Picks a date in the open date picker.
    void pickDate(QDate date);

    void advance(scene::Millis time);
    /// Lets the app finish all that it can do without time passing.
    void settle();

    bool isShown(const QString& path);
    bool canTap(const QString& path);
    QQuickItem& item(const QString& path);
    /// The item's own text, or else all that is written in it, joined by blanks.
    QString textOf(const QString& path);
    /// All that is written in the item, or on the whole screen.
    QStringList texts(const QString& path = {});
    bool sees(const QString& text) { return texts().contains(text); }

    /// Empty when there is no popup, or no toast.
    QString popupText();
    QString toastText();
    bool isLoading() { return isShown("Overlay"); }
    /// The class name of the page, tab or dialog in front, such as "Withdrawal".
    QString frontScreen() const;

    /// Saves the screen as it is now for `./dev gallery`; otherwise only draws it.
    void snap(const QString& name);
    /// The controls of the front screen that a run of Tab presses never reaches.
    QStringList missedByTab();

    /// Ends the app, keeping what it stored.
    void quit();

    /// Stores a token as a sign-in does, so that the next start finds it.
    void keepToken(const QString& token = "secret-token");
    /// The token that the app would send: empty unless the preferences own what the key store holds.
    QString keptToken();

    ManualClock clock;
    fake::Device phone{clock};
    std::unique_ptr<app::App> app;
    /// Whether the next launch keeps its animations, which run in real time.
    bool animated = false;
    /// Every log line so far.
    QStringList log;

protected:
    Driver();
    ~Driver() override;

    /// Starts the app, or starts it anew. A test may first point `services` at a real adapter.
    void launchOn(const device::Device& services, const QString& apiBase, const QString& supportBase);
    /// Waits for work outside the app's own thread; true when there was some.
    virtual bool awaitOutsideWork() { return false; }

    QQuickItem& root() const;
    void tap(QQuickItem& target);
    /// Types into the field that has the focus.
    void typeOver(const QString& text);

private:
    [[noreturn]] void giveUp(const QString& reason);

    std::optional<device::Device> _services;
    QtMessageHandler _previousLogHandler;
};
