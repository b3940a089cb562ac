#pragma once

#include "core/widgets/forms.h"
#include "platform/ui/list.h"
#include "services/support/records.h"

namespace services {

struct Bubble {
    QString name;
    QString time;
    QString message;
};
BOOST_DESCRIBE_STRUCT(Bubble, (), (name, time, message))

/// The messages of one ticket, with a reply bar while the ticket is open.
class TicketMessagePanel : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(int, ticketId, 0)
    UI_PROPERTY(bool, ticketOpen, false)
    UI_LIST(Bubble, messages)
    UI_CONTROL(ui::InputField, inputmessage)
    UI_CONTROL(ui::Button, btn_sent_message)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit TicketMessagePanel(core::Screen* parent);

    void Open(int id, bool open, const std::vector<TicketMessageData>& thread);

signals:
    void scrollToEndRequested();
    /// The user left the thread.
    void closed();

private:
    void onHide() override;

    void ShowMessages(const std::vector<TicketMessageData>& added);
    void SentMessage();

    core::KeptText _kept{*this, inputmessage};
};

} // namespace services
