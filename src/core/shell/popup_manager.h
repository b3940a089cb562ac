#pragma once

#include "core/screen.h"

namespace core {

/// The message popup of both scenes. Screens use it through `popup`, `acknowledge` and `confirm`.
class PopUpManager : public core::Screen, public scene::Single<PopUpManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the app")

    UI_CONTROL(ui::Label, popUp_msg)
    UI_CONTROL(ui::Button, Button_Yes)
    UI_CONTROL(ui::Button, Button_Close)

public:
    explicit PopUpManager(const Context& context);

    /// Shows the message with Close only, in place of any earlier popup and its action.
    void ShowPopUp(const QString& message);
    /// Adds Yes to the popup now shown. It closes the popup, then runs `action` if `task` is still running.
    void offerYes(const QString& label, const scene::Task& task, std::function<void()> action);

private:
    void cannotOpen(const QUrl& address);
    void onShow() override;
    void onHide() override;

    scene::Task _yes;
};

} // namespace core
