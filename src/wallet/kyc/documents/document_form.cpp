#include "wallet/kyc/documents/document_form.h"

namespace wallet {

DocumentForm::DocumentForm(core::Screen* hub)
    : Screen(hub, core::Layer::Page)
{
    backRuns(btn_back, [this] { Close(); });
}

void DocumentForm::onHide()
{
    for (auto* field : findChildren<ui::InputField*>())
        field->clear();
    for (auto* photo : findChildren<PhotoSlot*>())
        photo->clear();
}

void DocumentForm::finish(const QString& message)
{
    greenToast(message);
    hide();
    emit submitted();
}

} // namespace wallet
