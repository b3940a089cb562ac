#pragma once

#include "base/host.h"
#include "http/reply.h"

/// The kit that the sandbox's pages are made of. Each piece escapes the texts it is given and returns markup.
namespace sandbox::html {

enum class Look { Primary, Plain };

QString heading(const QString& text);
QString paragraph(const QString& text);
QString figure(const QString& text);
QString picture(const QString& url);
QString table(const QList<std::pair<QString, QString>>& rows);
QString link(const QString& id, const QString& label, const QString& url, Look look = Look::Primary);
QString postButton(const QString& id, const QString& label, const QString& url, Look look = Look::Primary);

/// A phone-sized page under the ribbon that marks it as a sandbox.
Reply page(const QString& title, const QString& markup);
Reply errorPage(const QString& message);
/// A page that sends the user on to the app: through the link program when there is one, or else through the browser.
Reply pageToApp(const Host& host, const QString& title, const QString& text, const QString& appLink);

} // namespace sandbox::html
