#pragma once

#include "base/world.h"

namespace sandbox {

enum class Department { Account = 1, Payments = 2, Kyc = 3, Keys = 4, Other = 5, Contest = 13 };
enum class Author { Support, User };

/// Starts the thread with the user's words and an acknowledgement. Returns the ticket's id.
int openTicket(const World& world, int userId, Department department, const QString& description, int contestId = 0);
/// Returns the message's id.
int addTicketMessage(const World& world, int ticketId, Author author, const QString& message);
void closeTicket(const World& world, int ticketId);

} // namespace sandbox
