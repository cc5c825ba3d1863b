#include "ChatTextBrowser.h"

#include "ChatTextEdit.h"
#include "KivLogging_p.h"
#include "basic/OpenableLink_p.h"

#include <QDebug>
#include <QDesktopServices>
#include <QMimeData>
#include <QTextDocumentFragment>

namespace {

// Opens the address only when it is one the desktop may be given; others count as a failed open.
bool openLink(const QUrl &url)
{
    if (!isOpenableLink(url)) {
        qCWarning(lcKivChat).noquote()
            << QStringLiteral("ChatTextBrowser: refused a link with scheme \"%1\"").arg(url.scheme());
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace

ChatTextBrowser::ChatTextBrowser(QWidget *parent) : QTextBrowser(parent)
{
    connect(this, &QTextBrowser::anchorClicked, this, &ChatTextBrowser::onAnchorClicked);
}

QMimeData *ChatTextBrowser::createMimeDataFromSelection() const
{
    QString plainText;
    const QString document = ChatTextEdit::richTextDocument(textCursor().selection(), plainText);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("Kiv_RichEdit_Format"), document.toUtf8());
    data->setText(plainText);
    return data;
}

void ChatTextBrowser::decodeUrl(QString &url)
{
    url.replace(QLatin1String("&amp;"), QLatin1String("&"));
    url.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    url.replace(QLatin1String("&quot;"), QLatin1String("\""));
    url.replace(QLatin1String("&lt;"), QLatin1String("<"));
    url.replace(QLatin1String("&gt;"), QLatin1String(">"));
}

void ChatTextBrowser::onAnchorClicked(const QUrl &url)
{
    QString text = url.url();
    decodeUrl(text);
    if (!openLink(QUrl(text, QUrl::TolerantMode)))
        openLink(QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode));
}
