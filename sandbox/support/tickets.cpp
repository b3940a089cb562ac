#include "support/tickets.h"

#include "accounts/users.h"
#include "content/notifications.h"
#include "content/pictures.h"
#include "routes.h"

namespace sandbox {
namespace {

const QMap<Department, QString> departments = {
    {Department::Account, "Account and sign-in"}, {Department::Payments, "Deposits and withdrawals"},
    {Department::Kyc, "KYC verification"},        {Department::Keys, "Keys and the ladder"},
    {Department::Other, "Something else"},        {Department::Contest, "Contest"},
};

Row ownTicket(const Call& call, int id)
{
    return call.db.rowOr("Ticket not found.", "SELECT id, status FROM tickets WHERE id = ? AND user_id = ?",
                         {id, call.userId});
}

Reply listDepartments(const Call&)
{
    return answer(jsonList(departments.keys(), [](Department department) {
        return QJsonObject{{"department_value", static_cast<int>(department)},
                           {"department_name", departments[department]}};
    }));
}

Reply listTickets(const Call& call)
{
    const QString status = call.query("status");
    require(status.isEmpty() || status == "open" || status == "closed", "The status must be open or closed.");
    const QList<Row> tickets =
        call.db.rows("SELECT id, department, title, description, attachment_name, status, created_at FROM tickets "
                     "WHERE user_id = ? AND ? IN ('', status) ORDER BY id DESC",
                     {call.userId, status});
    return answer(jsonList(tickets, [&](const Row& ticket) {
        const QString attachment = ticket.text("attachment_name");
        return QJsonObject{
            {"ticket_id", ticket.integer("id")},
            {"title", ticket.text("title")},
            {"description", ticket.text("description")},
            {"department_id", ticket.integer("department")},
            {"department_name", departments[static_cast<Department>(ticket.integer("department"))]},
            {"attachment", attachment.isEmpty() ? "" : uploadUrl(call, attachment)},
            {"status", ticket.text("status")},
            {"ticket_date", readableTime(ticket.time("created_at"))},
        };
    }));
}

Reply fileTicket(const Call& call)
{
    const Body body = call.body({{"title", Text},
                                 {"subject", Text},
                                 {"description", Text},
                                 {"department_id", Text},
                                 {"attachment", Picture},
                                 {"contest_id", Text}});
    const auto department = static_cast<Department>(parseWhole(body.text("department_id"), "department"));
    require(departments.contains(department), "Department not found.");
    int contestId = 0;
    if (!body.text("contest_id").isEmpty()) {
        contestId = parseWhole(body.text("contest_id"), "contest id");
        call.db.rowOr("Contest not found.", "SELECT 1 FROM contests WHERE id = ? AND user_id = ?",
                      {contestId, call.userId});
    }

    const int id =
        openTicket(call, call.userId, department, body.filled("description", "Please describe your issue."), contestId);
    if (const QByteArray picture = body.picture("attachment"); !picture.isEmpty())
        call.db.run("UPDATE tickets SET attachment_name = ?, attachment = ? WHERE id = ?",
                    {nameUpload(picture), picture, id});
    return done("Your ticket has been raised.");
}

QJsonObject describeMessage(const World& world, const User& user, const Row& message)
{
    const bool fromUser = message.flag("from_user");
    return {
        {"message_id", message.integer("id")},
        {"name", fromUser ? user.name : "Vornik Support"},
        {"image", fromUser ? user.pictureUrl : pictureUrl(world, Art::Topic, static_cast<int>(Topic::Account))},
        {"message", message.text("message")},
        {"attachment", ""},
        {"ticket_date", readableTime(message.time("created_at"))},
    };
}

Reply listMessages(const Call& call)
{
    const int ticketId = ownTicket(call, call.wholeQuery("ticket_id")).integer("id");
    const User user = loadUser(call, call.userId);
    return answer(jsonList(call.db.rows("SELECT * FROM ticket_messages WHERE ticket_id = ? ORDER BY id", {ticketId}),
                           [&](const Row& message) { return describeMessage(call, user, message); }));
}

Reply sendMessage(const Call& call)
{
    const Body body = call.body({{"ticket_id", Whole}, {"message", Text}});
    const Row ticket = ownTicket(call, body.whole("ticket_id"));
    require(ticket.text("status") == "open", "This ticket is closed.");
    const int id = addTicketMessage(call, ticket.integer("id"), Author::User,
                                    body.filled("message", "Please enter your message."));
    const Row message = *call.db.row("SELECT * FROM ticket_messages WHERE id = ?", {id});
    return done("Message sent.", describeMessage(call, loadUser(call, call.userId), message));
}

} // namespace

int openTicket(const World& world, int userId, Department department, const QString& description, int contestId)
{
    const QString title = contestId != 0 ? QString("Contest #%1").arg(contestId) : departments[department];
    const int id = world.db.insert(
        "INSERT INTO tickets (user_id, department, title, description, created_at) VALUES (?, ?, ?, ?, ?)",
        {userId, static_cast<int>(department), title, description, world.now});
    addTicketMessage(world, id, Author::User, description);
    addTicketMessage(world, id, Author::Support, "Thank you for writing to us. We are looking into it.");
    return id;
}

int addTicketMessage(const World& world, int ticketId, Author author, const QString& message)
{
    return world.db.insert(
        "INSERT INTO ticket_messages (ticket_id, from_user, message, created_at) VALUES (?, ?, ?, ?)",
        {ticketId, author == Author::User, message, world.now});
}

void closeTicket(const World& world, int ticketId)
{
    world.db.run("UPDATE tickets SET status = 'closed' WHERE id = ?", {ticketId});
}

void addTicketRoutes(Router& router)
{
    router.support.get("get-department", listDepartments);
    router.support.get("all-generated-ticket", listTickets);
    router.support.post("support-ticket", fileTicket);
    router.support.get("all-ticket-messages-list", listMessages);
    router.support.post("support-ticket-messages", sendMessage);
}

} // namespace sandbox
