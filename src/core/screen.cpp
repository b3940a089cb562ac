#include "core/screen.h"

#include "core/server/server_communication.h"
#include "core/shell/overlay.h"
#include "core/shell/popup_manager.h"
#include "core/shell/toast.h"
#include "core/state/game_manager.h"
#include "core/util/addresses.h"
#include "core/widgets/date_picker.h"

namespace core {

Screen::Screen(const Context& context, Layer layer)
    : scene::Screen(context.stage, layer)
    , _context(context)
{
}

Screen::Screen(Screen* parent, Layer layer)
    : scene::Screen(parent->stage(), layer, parent)
    , _context(parent->_context)
{
}

GameManager& Screen::game()
{
    return *GameManager::instance;
}

ServerCommunication& Screen::server()
{
    return *ServerCommunication::instance;
}

Overlay& Screen::loading()
{
    return *Overlay::instance;
}

void Screen::backRuns(ui::Button& button, const std::function<void()>& action)
{
    button.onClick(action);
    backKeyRuns(action);
}

void Screen::reloadsAfterWrites(std::function<void()> load)
{
    connect(ServerCommunication::instance, &ServerCommunication::written, this, [this, load = std::move(load)] {
        if (isShown())
            load();
    });
}

void Screen::popup(const QString& message)
{
    PopUpManager::instance->ShowPopUp(message);
}

void Screen::acknowledge(const QString& message, std::function<void()> action, const QString& yes)
{
    confirm(message, std::move(action), yes);
    PopUpManager::instance->Button_Close.hide();
}

void Screen::confirm(const QString& message, std::function<void()> action, const QString& yes)
{
    popup(message);
    PopUpManager::instance->offerYes(yes, begin(), std::move(action));
}

void Screen::redToast(const QString& message)
{
    Toast::instance->Show(message, Toast::Red);
}

void Screen::greenToast(const QString& message)
{
    Toast::instance->Show(message, Toast::Green);
}

void Screen::whiteToast(const QString& message)
{
    Toast::instance->Show(message, Toast::White);
}

scene::Task Screen::pickDate(const DateRange& range, std::function<void(QDate)> picked)
{
    return await([&](auto done) { return DatePicker::instance->open(range, done); },
                 [picked = std::move(picked)](QDate date) {
                     if (date.isValid())
                         picked(date);
                 });
}

scene::Task Screen::pickDateOfBirth(std::function<void(QDate)> picked)
{
    const QDate latest = clock().now().date().addYears(-18);
    return pickDate({.initial = latest, .maximum = latest}, std::move(picked));
}

void Screen::openAddress(const QString& address) const
{
    if (const QUrl url(address.trimmed()); isSystemAddress(url))
        device().system.open(url);
}

} // namespace core
