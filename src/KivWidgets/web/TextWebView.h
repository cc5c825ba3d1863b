#pragma once

#include "kivwidgets_global.h"

#include "KivWebView.h"

#include <QMap>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QEventLoop;
class QTimer;
class TextWebBridge;

// The code editor: a web page from the client's server with the editor's
// script bundle, driven through the object "temBrixApp".
class KIVWIDGETS_EXPORT TextWebView : public KivWebView
{
    Q_OBJECT

public:
    static constexpr int kCurrentTextWaitMs = 1000;

    explicit TextWebView(QWidget *parent = nullptr);
    ~TextWebView() override;

    bool loadFinished() const;
    // The editor's text, waiting at most kCurrentTextWaitMs for the page;
    // empty when the page does not answer or the view goes meanwhile.
    QString currentText();
    void saveContent(const std::function<void(const QString &)> &callback);
    QString currentLanguage() const;
    // False while currentText waits for the page.
    bool canClose() const;
    QString getFileSuffix() const;
    void setUserFileId(quint64 userFileId);
    void setIsClassroom(bool isClassroom);
    void reloadForChangeUser();

signals:
    void signalInitLanguageList(const QVector<QPair<QString, QString>> &list);
    void signalReady();
    void signalBatchFinished();
    void sendPalette(const QString &status, bool sendBack);
    void sendAntMove(const QString &status, bool sendBack);
    void langChangeNotify(const QString &name);
    void syncChangeNotify(bool value);

public slots:
    void indexLoadFinish();
    void loadFinish();
    void onBatchFinish();
    void generateData();
    void onLangChangeNotify(const QString &name);
    void onSyncChangeNotify(bool value);
    void setAuthorName(const QString &author);
    void setEditorTheme(const QString &theme);
    void setInitText(const QString &text);
    void setFileSuffix(const QString &suffix);
    void setCodeLanguage(const QString &lang);
    void setSyncScroll(bool scroll);
    void initHtml();
    void setPaletteStatus(const QString &status);
    void setAntMoveStatus(const QString &status);
    void setAntMoveStatusBatch(const QQueue<QString> &statusList, const QString &paletteStatus = QString());
    void setReadOnly(bool readonly);
    void initLanguageList(const QString &langList);
    void onCurrentTextFinished(const QString &text);
    void onLoadResourceError(const QString &loadUrl, const QString &resourceUrl, int status, const QString &statusText);

private:
    static QString bundleJs();
    void runScript(const QString &script);
    void emitReadyOnce();

    bool m_loaded = false;
    bool m_languageListReceived = false;
    TextWebBridge *m_bridge = nullptr;
    bool m_contentPending = false;
    QString m_fileSuffix;
    QString m_authorName;
    QString m_currentLanguage;
    QMap<QString, QString> m_languageModes;
    QString m_textBuffer;
    std::shared_ptr<QEventLoop> m_waitLoop;
    QPointer<QTimer> m_waitTimer;
    quint64 m_userFileId = 0;
    bool m_isClassroom = false;
    // signalReady goes out once per load of the page.
    bool m_readyEmitted = false;
};
