#include "services/support/ticket_support_panel.h"

#include "core/server/api.h"

namespace services {
namespace {

Ticket rowOf(const TicketData& ticket)
{
    const bool open = ticket.status == "open";
    return {
        .id = ticket.ticket_id,
        .open = open,
        .statusText = open ? "open" : "close",
        .number = QString("Ticket ID: %1").arg(ticket.ticket_id),
        .date = ticket.ticket_date,
        .heading = ticket.title,
        .summary = ticket.description,
    };
}

} // namespace

TicketSupportPanel::TicketSupportPanel(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    tabs.options = {"All", "Open", "Closed"};
    tabs.onChoose([this](int tab) { FilterData(Tab(tab)); });
    btn_chat_withus.onClick([this] { StartTicketRequestForm(); });
    backRuns(btn_back, [this] { hide(); });

    const auto reload = [this] { InitTicket(ServerConfig::KEY_ALLGENERATED_TICKETS, All); };
    connect(&ticket_chat_panel, &TicketMessagePanel::closed, this, reload);
    connect(&ticket_request_panel, &TicketRequestForm::closed, this, reload);
    reloadsAfterWrites(reload);
}

void TicketSupportPanel::getmessgae(int index)
{
    const Ticket* ticket = tickets.at(index);
    if (!ticket)
        return;
    const QString path = api::query(ServerConfig::KEY_ALLTICKET_MESSAGELIST, {QString("ticket_id=%1").arg(ticket->id)});
    start(api::get<TicketMessageList>(path).onSupportServer().holding(loading()).silently().then(
        [this, id = ticket->id, open = ticket->open](const auto& reply) {
            ticket_chat_panel.Open(id, open, *reply.data);
        }));
}

void TicketSupportPanel::onShow()
{
    InitTicket(ServerConfig::KEY_ALLGENERATED_TICKETS, All).keep(loading().hold());
}

void TicketSupportPanel::onHide()
{
    tickets.clear();
    noData = false;
    tabs.index = _shownTab = All;
}

scene::Task TicketSupportPanel::InitTicket(const QString& path, Tab tab)
{
    // The rows are made where a long reply is read, off the GUI thread.
    const auto rowsOf = [](const AllGeneratedTicketResponse& reply) { return ui::rowsOf(*reply.data, rowOf); };
    const auto arrived = [this, tab](std::vector<Ticket>& rows) {
        tabs.index = _shownTab = tab;
        noData = rows.empty();
        tickets.clear();
        tickets.append(std::move(rows));
    };
    _listRequest.end();
    _listRequest = start(api::get<AllGeneratedTicketResponse>(path).onSupportServer().silently().then(rowsOf, arrived));
    return _listRequest;
}

void TicketSupportPanel::FilterData(Tab tab)
{
    // The mark stays with the rows on screen until the new ones are there.
    tabs.index = _shownTab;
    const QString filter = tab == All ? "" : tab == Open ? "status=open" : "status=closed";
    InitTicket(api::query(ServerConfig::KEY_ALLGENERATED_TICKETS, {filter}), tab).keep(loading().hold());
}

void TicketSupportPanel::StartTicketRequestForm()
{
    start(api::get<DepartmentListResponse>(ServerConfig::KEY_DEPARTMENTLIST_TICKET)
              .onSupportServer()
              .holding(loading())
              .silently()
              .then([this](const auto& reply) { ticket_request_panel.Open(*reply.data); }));
}

} // namespace services
