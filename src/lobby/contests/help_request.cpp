#include "lobby/contests/help_request.h"

#include "core/records/contests.h"
#include "core/server/api.h"

namespace lobby {
namespace {

/// The support department of questions about a contest.
constexpr auto contestDepartment = "13";

} // namespace

HelpRequest::HelpRequest(Screen* parent)
    : Screen(parent, core::Layer::Dialog)
{
    submitBtn.onClick([this] { submit(); });
    backRuns(cancelBtn, [this] { hide(); });
}

void HelpRequest::open(int contestId)
{
    _contestId = contestId;
    messageInput.clear();
    show();
}

void HelpRequest::submit()
{
    if (messageInput.isEmpty())
        return redToast("Please enter you issue");
    const core::TicketRequest_Data request{
        .description = messageInput.text(),
        .department_id = contestDepartment,
        .contest_id = QString::number(_contestId),
    };
    start(api::post<core::TicketFormResponse>(ServerConfig::KEY_SUPPORT_REQUEST_FORM, request)
              .onSupportServer()
              .holding(loading())
              .holding(submitBtn)
              .silently()
              .then([this](const auto& reply) {
                  greenToast(reply.message);
                  hide();
              }));
}

} // namespace lobby
