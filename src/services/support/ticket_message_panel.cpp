#include "services/support/ticket_message_panel.h"

#include "core/server/api.h"

namespace services {

TicketMessagePanel::TicketMessagePanel(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    btn_sent_message.onClick([this] { SentMessage(); });
    backRuns(btn_back, [this] {
        hide();
        emit closed();
    });
}

void TicketMessagePanel::Open(int id, bool open, const std::vector<TicketMessageData>& thread)
{
    ticketId = id;
    ticketOpen = open;
    show();
    ShowMessages(thread);
}

void TicketMessagePanel::onHide()
{
    messages.clear();
    inputmessage.clear();
}

void TicketMessagePanel::ShowMessages(const std::vector<TicketMessageData>& added)
{
    messages.append(ui::rowsOf(added, [](const auto& each) {
        return Bubble{each.name, each.ticket_date, each.message};
    }));
    after(500ms, [this] { emit scrollToEndRequested(); });
}

void TicketMessagePanel::SentMessage()
{
    if (inputmessage.isEmpty())
        return redToast("Please enter your message ");

    const MessageSentRequest request{ticketId(), inputmessage.text()};
    start(api::post<TicketSentResponse>(ServerConfig::KEY_SUPPORTMESSAGE_TICKET, request)
              .onSupportServer()
              .holding(loading())
              .silently()
              .then([this](const auto& reply) {
                  greenToast(reply.message);
                  ShowMessages({*reply.data});
                  inputmessage.clear();
              }));
}

} // namespace services
