#include "GlobalWebBridge.h"
#include "GlobalWebBridge_p.h"
#include "KivLogging_p.h"

#include "CoreEngine.h"
#include "IShareToChatToolService.h"
#include "KivBaseUtils.h"
#include "KivWebViewInterface.h"
#include "ThemeMessageBox.h"
#include "tips/SimpleMessagePopup.h"

#include <QAbstractButton>
#include <QDebug>
#include <QJsonArray>
#include <QJsonParseError>

namespace {

// The document of a page's request, or a warning and false.
bool parseRequest(const char *method, const QString &requestData, QJsonObject *request)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(requestData.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcKivWeb).noquote()
            << QStringLiteral("GlobalWebBridge: %1 could not read its request:").arg(QLatin1String(method))
            << error.errorString() << requestData;
        return false;
    }
    *request = document.object();
    return true;
}

// The text as a JS string literal: quotes, backslashes and line breaks escaped.
QString scriptString(const QString &text)
{
    const QString array = QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    text.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return text;
}

} // namespace

QWidget *GlobalWebBridge::viewWidget() const
{
    KivWebViewInterface *view = viewInterface();
    return view ? view->i_view() : nullptr;
}

void GlobalWebBridge::pageConfirm(const QString &requestData, const QString &cbKey)
{
    if (!pageTrusted("pageConfirm"))
        return;
    qCInfo(lcKivWeb).noquote() << "GlobalWebBridge: pageConfirm" << requestData << cbKey;
    QJsonObject request;
    if (!parseRequest("pageConfirm", requestData, &request))
        return;
    const QString doneLabel = request.value(QStringLiteral("doneLabel")).toString();
    const QString cancelLabel = request.value(QStringLiteral("cancelLabel")).toString();
    QMessageBox::StandardButtons buttons;
    if (!doneLabel.isEmpty())
        buttons |= QMessageBox::Yes;
    if (!cancelLabel.isEmpty())
        buttons |= QMessageBox::No;
    if (!buttons) {
        qCWarning(lcKivWeb) << "no button provided!";
        return;
    }
    KivWebViewInterface *view = viewInterface();
    const int theme = view && view->i_theme() != KivWebViewInterface::ThemeNormal ? 0 : 1;
    auto *box = new KivMessageBox(viewWidget(), theme, request.value(QStringLiteral("title")).toString(),
        request.value(QStringLiteral("content")).toString(), buttons,
        doneLabel.isEmpty() ? QMessageBox::No : QMessageBox::Yes, nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!doneLabel.isEmpty())
        box->button(QMessageBox::Yes)->setText(doneLabel);
    if (!cancelLabel.isEmpty())
        box->button(QMessageBox::No)->setText(cancelLabel);
    connect(box, &KivMessageBox::buttonClicked, this, [this, cbKey](QMessageBox::StandardButton button) {
        const QJsonObject answer { { QStringLiteral("confirm"), button == QMessageBox::Yes },
            { QStringLiteral("isClose"), button == QMessageBox::Cancel } };
        // The key is the page's own text: written as a string literal, never pasted raw.
        runJavaScript(QStringLiteral("window.kivClientAPI.callback(%1, %2)").arg(scriptString(cbKey), compact(answer)));
    });
    box->open();
}

void GlobalWebBridge::pageMessage(const QString &requestData)
{
    if (!pageTrusted("pageMessage"))
        return;
    qCInfo(lcKivWeb).noquote() << "GlobalWebBridge: pageMessage" << requestData;
    QJsonObject request;
    if (!parseRequest("pageMessage", requestData, &request))
        return;
    const QString content = request.value(QStringLiteral("content")).toString();
    const int duration = request.value(QStringLiteral("duration")).toVariant().toInt();
    if (duration < 1)
        SimpleMessagePopup::popupSimpleMessage(content, viewWidget(), 0);
    else
        SimpleMessagePopup::popupSimpleMessage(content, duration, viewWidget(), 0);
}

void GlobalWebBridge::weblog(const QString &logLevel, const QString &logInfo)
{
    if (!pageTrusted("weblog") || logLevel == QLatin1String("debug"))
        return;
    // One call, one line: a page cannot write lines that look like the client's.
    qCInfo(lcKivWeb).noquote() << oneLine(logInfo);
}

void GlobalWebBridge::enableVideoFullScreen(const QString &requestData)
{
    if (!pageTrusted("enableVideoFullScreen"))
        return;
    const bool enable = KivBaseUtils::stringToJsonObject(requestData).value(QStringLiteral("enable")).toBool();
    if (KivWebViewInterface *view = viewInterface()) {
        view->i_setAcceptDrops(enable);
        view->i_setEnableFullScreen(enable);
    }
}

void GlobalWebBridge::shareSingleFileToChatWithFileId(const QString &requestData)
{
    if (!pageTrusted("shareSingleFileToChatWithFileId"))
        return;
    const QJsonObject request = KivBaseUtils::stringToJsonObject(requestData);
    IShareToChatToolService *service = ServiceInheritInject<IShareToChatToolService>::getInstance();
    const bool shared = service
        && service->shareSingleFileToChatWithFileId(requestId(request, QStringLiteral("fileId")), viewWidget());
    commonCallback(requestText(request, QStringLiteral("cbKey")),
        compact(QJsonObject { { QStringLiteral("success"), shared } }), true, QString());
}

QString GlobalWebBridge::whetherServiceAccountGuide()
{
    if (!pageTrusted("whetherServiceAccountGuide"))
        return QString();
    return compact(QJsonObject {
        { QStringLiteral("display"), KivEngine::CoreEngine::instance()->isShowServiceAccountGuide() ? 1 : 0 } });
}

void GlobalWebBridge::resetServiceAccountGuide()
{
    if (pageTrusted("resetServiceAccountGuide"))
        KivEngine::CoreEngine::instance()->resetServiceAccountGuide();
}

void GlobalWebBridge::openServerNumberWindow()
{
    if (pageTrusted("openServerNumberWindow"))
        emit KivEngine::CoreEngine::instance()->signalWebCalledOpenServerNumberWindow();
}

void GlobalWebBridge::followServiceAccount()
{
    if (pageTrusted("followServiceAccount"))
        emit KivEngine::CoreEngine::instance()->signalWebCalledOpenServerNumberWindow();
}

void GlobalWebBridge::commonNotice(const QString &type, const QJsonObject &data)
{
    QJsonObject notice { { kType, type } };
    if (!data.isEmpty())
        notice.insert(kData, data);
    runJavaScript(
        QStringLiteral("window.kivClientAPI.callback('commonNotice', '%2')").arg(escapeForScript(compact(notice))));
}

void GlobalWebBridge::updateStorageState(const QJsonObject &json)
{
    runJavaScript(
        QStringLiteral("window.kivClientAPI.callback('updateStorageState', '%2')").arg(escapeForScript(compact(json))));
}
