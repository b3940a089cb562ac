#pragma once

#include "core/screen.h"

namespace services {

/// Shows a text and hands it on to a messenger, a mail program or the clipboard.
class ShareSheet : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Label, message)
    UI_CONTROL(ui::Button, btn_whatsapp)
    UI_CONTROL(ui::Button, btn_mail)
    UI_CONTROL(ui::Button, btn_copy)
    UI_CONTROL(ui::Button, btn_close)

public:
    explicit ShareSheet(core::Screen* parent);

    void Open(const QString& subject, const QString& text);

private:
    void handTo(const QString& addressBeforeText);

    QString _subject;
};

} // namespace services
