// Hands arbitrary bytes to the page bridge as the envelope of a page message
// from a page on a qrc: address, through a view with no browser, and checks
// every script the bridge runs in the page: the argument of each reply stays
// one quoted string. Dialogs a message opens are closed at once. The envelope
// as read must be the one Qt's parser reads.
#include "FakeWebView.h"

#include "web/GlobalWebBridge.h"
#include "web/PageMessage_p.h"

#include "AsyncFuture.h"
#include "CefCookieHelper.h"
#include "KivNetworkConfig.h"
#include "KivUtilsWeb.h"
#include "ThemeMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Whether text, after the opening apostrophe of an argument, holds a string
// that ends at an unescaped apostrophe followed by close, and nothing after.
bool quotedArgument(const QString &text, int from, const QString &close)
{
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('\''))
            return text.mid(i) == close;
    }
    return false;
}

bool wellFormed(const QString &script)
{
    const QString wrapped = KivUtils::catchedJs(KivUtils::catchedJs(QStringLiteral("@")));
    const int at = wrapped.indexOf(QLatin1Char('@'));
    const QString head = wrapped.left(at);
    const QString tail = wrapped.mid(at + 1);
    if (!script.startsWith(head) || !script.endsWith(tail))
        return false;
    const QString inner = script.mid(head.size(), script.size() - head.size() - tail.size());
    const QString reply = QStringLiteral("window.widget.onMessage('");
    if (inner.startsWith(reply))
        return quotedArgument(inner, reply.size(), QStringLiteral("')"));
    const QString callback = QStringLiteral("window.kivClientAPI.callback('");
    if (!inner.startsWith(callback))
        return false;
    // Two arguments: the key, then the data.
    const int keyEnd = inner.indexOf(QStringLiteral("', '"), callback.size());
    return keyEnd >= 0 && quotedArgument(inner.left(keyEnd + 1), callback.size(), QStringLiteral("'"))
        && quotedArgument(inner, keyEnd + 4, QStringLiteral("')"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Never destroyed: Qt's exit routines would run after libFuzzer's.
    auto *application = new QApplication(*argc, *argv);
    KivMessageBox::setRunner([](KivMessageBox &) { return QMessageBox::Cancel; });
    // No browser: no cookie store, and tokens come at once.
    CefCookieHelper::setCookieStoreAvailable(false);
    KivNetworkConfig::setTokenSource([](const QString &, bool) {
        AsyncFuture::Deferred<QString> token;
        token.complete(QStringLiteral("token"));
        return token.future();
    });
    // A message may open a modal dialog (saving into the cloud disk): cancel it.
    auto *closer = new QTimer(application);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer->start(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QJsonDocument reference = QJsonDocument::fromJson(text.toUtf8());
    const PageMessage message = PageMessage::read(text);
    const QJsonObject referenceData = reference.object().value(QStringLiteral("data")).toObject();
    if (message.isObject() != reference.isObject() || message.dataObject() != referenceData
        || message.dataText() != QString::fromUtf8(QJsonDocument(referenceData).toJson(QJsonDocument::Compact))
        || message.type() != reference.object().value(QStringLiteral("type")).toVariant().toString())
        abort();
    FakeWebView view;
    {
        GlobalWebBridge bridge(&view);
        bridge.postMessage(text);
        // Answers that come back through the event loop.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    for (const QString &script : view.scripts) {
        if (!wellFormed(script))
            abort();
    }
    return 0;
}
