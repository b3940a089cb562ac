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

void PopUpManager::onShow()
{
    game().isPopupActive = true;
}

void PopUpManager::onHide()
{
    game().isPopupActive = false;
}

} // namespace core
