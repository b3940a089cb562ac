#pragma once

#include "core/context.h"
#include "platform/ui/controls.h"

#include <QDate>

namespace core {

class GameManager;
class Overlay;
class ServerCommunication;

using scene::Layer;

struct DateRange {
    QDate initial;
    /// Invalid for no bound.
    QDate minimum = {};
    QDate maximum = {};
};

/// A screen of this app: a `scene::Screen` with the device, the signed-in state and the shared frame within reach.
class Screen : public scene::Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppScreen)
    QML_UNCREATABLE("Built by the scene")

public:
    Screen(const Context& context, Layer layer);
    /// A screen that lives within `parent`.
    Screen(Screen* parent, Layer layer);

    const Context& context() const { return _context; }
    device::Device& device() const { return _context.device; }
    device::Preferences& preferences() const { return _context.device.preferences; }
    static GameManager& game();
    static ServerCommunication& server();
    /// The loading overlay, for `holding(loading())`.
    static Overlay& loading();

    /// Gives the button and the back key the same action.
    void backRuns(ui::Button& button, const std::function<void()>& action);
    /// Runs `load` whenever the server has taken a write whose screen had already closed, while this one is shown, so
    /// that the server's numbers that it shows are the server's own.
    void reloadsAfterWrites(std::function<void()> load);

    /// The popup with Close only.
    static void popup(const QString& message);
    /// The popup with Yes only. The action runs after the popup has closed, unless this screen is hidden first.
    void acknowledge(const QString& message, std::function<void()> action = {}, const QString& yes = "OK");
    /// The popup with Yes and Close.
    void confirm(const QString& message, std::function<void()> action, const QString& yes = "Yes");

    static void redToast(const QString& message);
    static void greenToast(const QString& message);
    static void whiteToast(const QString& message);

    /// `picked` does not run when the picker closes without a date.
    scene::Task pickDate(const DateRange& range, std::function<void(QDate)> picked);
    /// Starts at, and goes no further than, the day of birth of someone who turns 18 today.
    scene::Task pickDateOfBirth(std::function<void(QDate)> picked);

    /// Opens a web, mail, phone or messenger address through the system, and ignores any other.
    void openAddress(const QString& address) const;

private:
    const Context& _context;
};

} // namespace core
