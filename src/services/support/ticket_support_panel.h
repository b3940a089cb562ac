#pragma once

#include "services/support/ticket_message_panel.h"
#include "services/support/ticket_request_form.h"

namespace services {

struct Ticket {
    int id = 0;
    bool open = false;
    QString statusText;
    QString number;
    QString date;
    QString heading;
    QString summary;
};
BOOST_DESCRIBE_STRUCT(Ticket, (), (open, statusText, number, date, heading, summary))

/// The user's support tickets, from which a thread or the form for a new one opens.
class TicketSupportPanel : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Choice, tabs)
    UI_LIST(Ticket, tickets)
    /// The server has said that the tab holds no ticket.
    UI_PROPERTY(bool, noData, false)
    UI_CONTROL(ui::Button, btn_chat_withus)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit TicketSupportPanel(core::Screen* parent);

    Q_INVOKABLE void getmessgae(int index);

private:
    enum Tab { All, Open, Closed };

    void onShow() override;
    void onHide() override;

    scene::Task InitTicket(const QString& path, Tab tab);
    void FilterData(Tab tab);
    void StartTicketRequestForm();

    Tab _shownTab = All;
    scene::Task _listRequest;
    TicketMessagePanel ticket_chat_panel{this};
    TicketRequestForm ticket_request_panel{this};
};

} // namespace services
