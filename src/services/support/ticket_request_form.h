#pragma once

#include "core/widgets/forms.h"
#include "services/support/records.h"

namespace services {

/// Files a ticket with a department, a text and perhaps a picture.
class TicketRequestForm : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Choice, token_requestSelection)
    UI_CONTROL(ui::InputField, messageInputField)
    UI_CONTROL(ui::Button, file_upload)
    UI_PROPERTY(QString, picturePath, QString())
    UI_CONTROL(ui::Button, submit)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit TicketRequestForm(core::Screen* parent);

    void Open(const std::vector<DepartmentListData>& departments);

signals:
    /// The user filed the ticket or gave it up.
    void closed();

private:
    void pickPicture();
    void attach(const QString& path);
    void SentTicketRequest();
    void Close();

    /// The departments' values, in the order of the options.
    QStringList optionTags;
    core::KeptText _kept{*this, messageInputField};
};

} // namespace services
