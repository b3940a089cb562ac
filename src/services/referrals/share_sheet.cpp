#include "services/referrals/share_sheet.h"

namespace services {

ShareSheet::ShareSheet(Screen* parent)
    : Screen(parent, core::Layer::Dialog)
{
    btn_whatsapp.onClick([this] { handTo("https://wa.me/?text="); });
    btn_mail.onClick([this] { handTo("mailto:?subject=" + QUrl::toPercentEncoding(_subject) + "&body="); });
    btn_copy.onClick([this] {
        device().system.setClipboard(message.text());
        greenToast("Copied");
        hide();
    });
    backRuns(btn_close, [this] { hide(); });
}

void ShareSheet::Open(const QString& subject, const QString& text)
{
    _subject = subject;
    message.text = text;
    show();
}

void ShareSheet::handTo(const QString& addressBeforeText)
{
    openAddress(addressBeforeText + QUrl::toPercentEncoding(message.text()));
    hide();
}

} // namespace services
