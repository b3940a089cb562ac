#pragma once

#include "core/widgets/forms.h"
#include "wallet/kyc/photo/photo_slot.h"

namespace wallet {

/// A form above the hub that submits a document for review. Hiding it drops what was typed and every photo.
class DocumentForm : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the hub")

    UI_CONTROL(ui::InputField, userName)
    UI_CONTROL(ui::Label, Message)
    UI_CONTROL(ui::Button, btn_back)

public:
    /// Shows why the reviewer rejected the last submission.
    void CommentShow(const QString& comment) { Message.text = comment; }
    void Close() { hide(); }

signals:
    void submitted();

protected:
    explicit DocumentForm(core::Screen* hub);

    void onHide() override;
    /// The server has taken the document.
    void finish(const QString& message);
};

} // namespace wallet
