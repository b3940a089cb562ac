#include "core/shell/popup_manager.h"

#include "core/state/constants.h"
#include "core/state/game_manager.h"

namespace core {

PopUpManager::PopUpManager(const Context& context)
    : Screen(context, Layer::Popup)
{
    Button_Close.onClick([this] {
        _yes.end();
        hide();
    });
    connect(&device().system, &device::System::cannotOpen, this, &PopUpManager::cannotOpen);
}

void PopUpManager::ShowPopUp(const QString& message)
{
    _yes.end();
    popUp_msg.text = message.trimmed().isEmpty() ? Constants::MSG_UNEXPECTED_ERROR : message;
    Button_Yes.hide();
    Button_Close.show();
    show();
}

void PopUpManager::offerYes(const QString& label, const scene::Task& task, std::function<void()> action)
{
    _yes = task;
    Button_Yes.text = label;
    Button_Yes.show();
    Button_Yes.onClick([this, run = task.endingWith(action ? std::move(action) : [] {})] {
        hide();
        run();
    });
}

// Whatever the address was for, the user can still take it to a browser or a program of their own.
void PopUpManager::cannotOpen(const QUrl& address)
{
    const bool web = address.scheme() == "http" || address.scheme() == "https";
    const QString text = address.toString();
    ShowPopUp(QString(web ? "No browser could be opened. Copy the address and open it in one:\n\n%1"
                          : "No program could open this address. Copy it to use it elsewhere:\n\n%1")
                  .arg(text));
    Button_Yes.text = "Copy address";
    Button_Yes.show();
    Button_Yes.onClick([this, text] {
        device().system.setClipboard(text);
        hide();
        greenToast("The address is copied.");
    });
}

void PopUpManager::onShow()
{
    game().isPopupActive = true;
}

void PopUpManager::onHide()
{
    game().isPopupActive = false;
}

} // namespace core
