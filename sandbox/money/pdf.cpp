/*
 * Lays out a title and labelled values as HTML in a QTextDocument and prints that into memory as
 * an A4 PDF.
 */
#include "money/pdf.h"

#include "http/html.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

namespace sandbox {

Reply pdf(const QString& title, const PdfLines& lines)
{
    QTextDocument document;
    document.setDefaultFont(QFont("Inter", 11));
    document.setDefaultStyleSheet("th, td { padding: 6px 32px 6px 0 } th { font-weight: normal; color: #555555 }");
    // Qt centres header cells by default, so each bare <th> tag gets an explicit left alignment.
    document.setHtml(html::heading("Fantasy Vornik: " + title)
                     + html::paragraph("SANDBOX. Play money only; this is not a tax document.")
                     + html::table(lines).replace("<th>", "<th align=\"left\">"));

    QBuffer file;
    // The buffer has to be open for writing before the writer prints into it.
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setPageSize(QPageSize(QPageSize::A4));
    document.print(&writer);
    return {"application/pdf", file.data()};
}

} // namespace sandbox
