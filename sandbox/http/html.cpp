#include "http/html.h"

#include <QFile>

namespace sandbox::html {
namespace {

QString element(const QString& tag, const QString& text)
{
    return QString("<%1>%2</%1>\n").arg(tag, text.toHtmlEscaped());
}

QString classOf(Look look)
{
    return look == Look::Primary ? "button primary" : "button";
}

Reply fillFrame(const QString& title, const QString& markup, const QString& head)
{
    QFile frame(":/http/page.html");
    frame.open(QIODevice::ReadOnly);
    const QString filled = QString::fromUtf8(frame.readAll()).arg(title.toHtmlEscaped(), head, markup);
    return {"text/html; charset=utf-8", filled.toUtf8()};
}

} // namespace

QString heading(const QString& text)
{
    return element("h2", text);
}

QString paragraph(const QString& text)
{
    return element("p", text);
}

QString figure(const QString& text)
{
    return element("output", text);
}

QString picture(const QString& url)
{
    return QString("<img src=\"%1\" alt=\"\">\n").arg(url.toHtmlEscaped());
}

QString table(const QList<std::pair<QString, QString>>& rows)
{
    QString markup;
    for (const auto& [name, value] : rows)
        markup += "<tr>" + element("th", name) + element("td", value) + "</tr>\n";
    return "<table>\n" + markup + "</table>\n";
}

QString link(const QString& id, const QString& label, const QString& url, Look look)
{
    return QString("<a id=\"%1\" href=\"%2\" class=\"%3\">%4</a>\n")
        .arg(id, url.toHtmlEscaped(), classOf(look), label.toHtmlEscaped());
}

QString postButton(const QString& id, const QString& label, const QString& url, Look look)
{
    return QString("<form method=\"post\" action=\"%2\"><button id=\"%1\" class=\"%3\">%4</button></form>\n")
        .arg(id, url.toHtmlEscaped(), classOf(look), label.toHtmlEscaped());
}

Reply page(const QString& title, const QString& markup)
{
    return fillFrame(title, markup, {});
}

Reply errorPage(const QString& message)
{
    Reply reply = page("That did not work", paragraph(message));
    reply.status = HttpStatus::BadRequest;
    return reply;
}

Reply pageToApp(const Host& host, const QString& title, const QString& text, const QString& appLink)
{
    const bool delivered = host.openLink(appLink);
    const QString forward = QString("<meta http-equiv=\"refresh\" content=\"1;url=%1\">").arg(appLink.toHtmlEscaped());
    return fillFrame(title, paragraph(text) + link("open-app", "Open Fantasy Vornik", appLink),
                     delivered ? QString() : forward);
}

} // namespace sandbox::html
