#pragma once

#include "core/screen.h"

namespace core {

/// A page of the web inside the app. Its web view exists only while it is shown.
class OpenURLScreen : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Label, m_title)
    UI_CONTROL(ui::Button, btn_back)
    /// Shows the page anew, when the web view could not.
    UI_CONTROL(ui::Button, btn_retry)
    UI_PROPERTY(QUrl, address, QUrl())
    UI_PROPERTY(QUrl, webView, QUrl())

public:
    explicit OpenURLScreen(core::Screen* parent);

    /// Any address but an https or http one opens the page with a notice in place of the web view.
    void Open(const QString& title, const QString& url);
    void OnClickBack();

signals:
    void pageFinished(const QUrl& url);
    /// The user left the page.
    void closed();

private:
    void onHide() override;
};

} // namespace core
