#pragma once

#include "services/support/ticket_support_panel.h"

namespace services {

/// The ways to reach us: mail, phone, the social networks and a support ticket.
class Contact_Us : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Label, emailText)
    UI_CONTROL(ui::Label, mobileNumber)
    UI_CONTROL(ui::Button, btn_email)
    UI_CONTROL(ui::Button, btn_call)
    UI_CONTROL(ui::Button, btn_Instagram)
    UI_CONTROL(ui::Button, btn_youtube)
    UI_CONTROL(ui::Button, btn_twitter)
    UI_CONTROL(ui::Button, btn_facebook)
    UI_CONTROL(ui::Button, btn_support)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit Contact_Us(core::Screen* parent);

private:
    void onShow() override { Contect_Data(); }

    void Contect_Data();
    void showDetails(const Contect_Us_Details& details);
    void offer(ui::Button& button, const QString& address, bool available);

    TicketSupportPanel panel_support{this};
};

} // namespace services
