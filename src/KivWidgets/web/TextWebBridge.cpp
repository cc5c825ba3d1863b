#include "TextWebBridge.h"

#include "TextWebView.h"

TextWebBridge::TextWebBridge(KivWebViewInterface *view, TextWebView *parent) : KivWebBridge(view, parent) { }

TextWebBridge::~TextWebBridge() = default;

QString TextWebBridge::fileContent() const
{
    return m_fileContent;
}

void TextWebBridge::storeFileContent(const QString &fileContent)
{
    if (fileContent == m_fileContent)
        return;
    m_fileContent = fileContent;
    emit fileContentChanged(m_fileContent);
}

TextWebView *TextWebBridge::trustedView(const char *request) const
{
    auto *view = qobject_cast<TextWebView *>(parent());
    return view && pageTrusted(request) ? view : nullptr;
}

void TextWebBridge::indexLoadFinish()
{
    if (TextWebView *view = trustedView("indexLoadFinish"))
        view->indexLoadFinish();
}

void TextWebBridge::loadFinish()
{
    if (TextWebView *view = trustedView("loadFinish"))
        view->loadFinish();
}

void TextWebBridge::sendPalette(const QString &status, bool sendBack)
{
    if (TextWebView *view = trustedView("sendPalette"))
        emit view->sendPalette(status, sendBack);
}

void TextWebBridge::sendBluepath(const QString &status, bool sendBack)
{
    if (TextWebView *view = trustedView("sendBluepath"))
        emit view->sendAntMove(status, sendBack);
}

void TextWebBridge::langChangeNotify(const QString &name)
{
    if (TextWebView *view = trustedView("langChangeNotify"))
        view->onLangChangeNotify(name);
}

void TextWebBridge::syncChangeNotify(bool value)
{
    if (TextWebView *view = trustedView("syncChangeNotify"))
        emit view->syncChangeNotify(value);
}

void TextWebBridge::setFileContent(const QString &fileContent)
{
    if (trustedView("setFileContent"))
        storeFileContent(fileContent);
}

void TextWebBridge::initLanguageList(const QString &list)
{
    if (TextWebView *view = trustedView("initLanguageList"))
        view->initLanguageList(list);
}

void TextWebBridge::onCurrentTextFinished(const QString &text)
{
    if (TextWebView *view = trustedView("onCurrentTextFinished"))
        view->onCurrentTextFinished(text);
}

void TextWebBridge::batchFinish()
{
    if (TextWebView *view = trustedView("batchFinish"))
        emit view->signalBatchFinished();
}
