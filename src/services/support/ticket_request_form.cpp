#include "services/support/ticket_request_form.h"

#include "core/records/contests.h"
#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/util/rules.h"
#include "core/util/utils.h"

namespace services {

TicketRequestForm::TicketRequestForm(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    file_upload.onClick([this] { pickPicture(); });
    submit.onClick([this] { SentTicketRequest(); });
    backRuns(btn_back, [this] { Close(); });
}

void TicketRequestForm::Open(const std::vector<DepartmentListData>& departments)
{
    QStringList names;
    optionTags.clear();
    for (const DepartmentListData& department : departments) {
        names.append(department.department_name);
        optionTags.append(QString::number(department.department_value));
    }
    token_requestSelection.options = names;
    token_requestSelection.index = 0;
    messageInputField.clear();
    attach({});
    show();
}

void TicketRequestForm::pickPicture()
{
    // Giving up the pick is how a picture is taken off the ticket.
    attach({});
    core::Utils::instance->GetImageFromGallery(*this, [this](const QString& path, const Hold&) {
        attach(path);
        greenToast("Image uploaded !");
    });
}

void TicketRequestForm::attach(const QString& path)
{
    picturePath = path;
    file_upload.text = path.isEmpty() ? "Attach a picture" : "Image uploaded";
}

void TicketRequestForm::SentTicketRequest()
{
    const bool hasPicture = !picturePath().isEmpty();
    const core::TicketRequest_Data request{
        .description = messageInputField.text(),
        .department_id = optionTags.value(token_requestSelection.index()),
        .attachment = hasPicture ? core::Utils::GetImageToBase64(picturePath()) : QString(),
    };
    const auto refusal = core::firstFailing({
        {request.department_id.isEmpty(), "Please select Issue concern !"},
        {request.description.isEmpty(), "Please wirte your issue."},
        {hasPicture && request.attachment.isEmpty(), Constants::MSG_IMAGE_FORMAT},
    });
    if (refusal)
        return redToast(*refusal);

    start(api::post<core::TicketFormResponse>(ServerConfig::KEY_SUPPORT_REQUEST_FORM, request)
              .onSupportServer()
              .holding(loading())
              .silently()
              .then([this](const auto& reply) {
                  greenToast(reply.message);
                  Close();
              }));
}

void TicketRequestForm::Close()
{
    hide();
    emit closed();
}

} // namespace services
