#include "core/widgets/open_url_screen.h"

#include "core/util/addresses.h"

namespace core {

OpenURLScreen::OpenURLScreen(Screen* parent)
    : Screen(parent, Layer::Page)
{
    backRuns(btn_back, [this] { OnClickBack(); });
    btn_retry.onClick([this] {
        const QUrl shownBy = webView();
        webView = QUrl();
        webView = shownBy;
    });
}

void OpenURLScreen::Open(const QString& title, const QString& url)
{
    m_title.text = title;
    const QUrl page(url.trimmed());
    address = isWebAddress(page) ? page : QUrl();
    webView = address().isEmpty() ? QUrl() : device().system.webViewComponent();
    show();
}

void OpenURLScreen::OnClickBack()
{
    hide();
    emit closed();
}

void OpenURLScreen::onHide()
{
    webView = QUrl();
}

} // namespace core
