#pragma once

#include "kivwidgets_global.h"

#include "KivWebBridge.h"

#include <QString>

class TextWebView;

// The object "temBrixApp" of the code-editor page: the editor's settings go
// to the page as signals, the page's notices come back through the slots.
class KIVWIDGETS_EXPORT TextWebBridge : public KivWebBridge
{
    Q_OBJECT
    Q_PROPERTY(QString fileContent READ fileContent WRITE setFileContent NOTIFY fileContentChanged)

public:
    TextWebBridge(KivWebViewInterface *view, TextWebView *parent);
    ~TextWebBridge() override;

    QString fileContent() const;
    // The view's own way to change the content, open before the page is there.
    void storeFileContent(const QString &fileContent);

signals:
    void nativeSetSyncMode(bool sync);
    void nativeSetEditorMode(const QString &mode);
    void nativeSetEditorLang(const QString &suffix);
    void nativeSetAuthor(const QString &name);
    void nativeSetEditorTheme(const QString &theme);
    void nativeSetReadOnly(const QString &value);
    void nativeAppDataGen();
    void nativeClearAntCave();
    void nativeAntMoveData(const QString &status);
    void nativeClearPalette();
    void nativePaletteData(const QString &status);
    void nativeSetEditorTheme();
    void fileContentChanged(const QString &fileContent);

public slots:
    void indexLoadFinish();
    void loadFinish();
    void sendPalette(const QString &status, bool sendBack = false);
    void sendBluepath(const QString &status, bool sendBack = false);
    void langChangeNotify(const QString &name);
    void syncChangeNotify(bool value);
    void setFileContent(const QString &fileContent);
    void initLanguageList(const QString &list);
    void onCurrentTextFinished(const QString &text);
    void batchFinish();

private:
    // The view while the page in it is trusted, else null.
    TextWebView *trustedView(const char *request) const;

    QString m_fileContent;
};
