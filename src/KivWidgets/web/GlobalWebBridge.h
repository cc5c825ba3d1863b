#pragma once

#include "kivwidgets_global.h"

#include "KivWebBridge.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class KivMicrophone;

// The object "widget" that every KivWebView publishes to its page: named
// methods and the page message protocol (postMessage), replies as scripts.
class KIVWIDGETS_EXPORT GlobalWebBridge : public KivWebBridge
{
    Q_OBJECT

public:
    explicit GlobalWebBridge(KivWebViewInterface *view = nullptr, QObject *parent = nullptr);
    ~GlobalWebBridge() override;

    void setInClassroom(bool inClassroom);
    bool inClassroom() const;
    void setCourseId(const QString &courseId);
    void setSaveFileName(const QString &fileName);

    // Host notices for the page, run as window.kivClientAPI.callback(name, json).
    void commonNotice(const QString &type, const QJsonObject &data);
    void updateStorageState(const QJsonObject &json);

    // Backslashes doubled, then every apostrophe preceded by a backslash, so
    // that the text can stand between the apostrophes of a script.
    static QString escapeForScript(const QString &text);

    // Replies made before the page counts as loaded wait for it, at most this many.
    static constexpr int kMaxPendingReplies = 256;
    static constexpr int kClassroomMicrophoneChannel = 0;
    static constexpr int kMicrophoneChannel = 18;
    // The longest a page's feature query for a school waits for the school.
    static constexpr int kSchoolGrayscaleWaitMs = 3000;
    static constexpr int kFileNoticeMs = 3000;
    // Marks clipboard content the client wrote itself.
    static const QString kClipboardMarkerFormat;
    static const QByteArray kClipboardMarker;

public slots:
    virtual void downloadFilesWithCbk(const QString &fileInfos, const QString &cbKey);
    virtual void downloadFiles(const QString &fileInfos);
    virtual void jumpToClass(qulonglong classId);
    virtual void openFileByUrl(const QString &fileInfo);
    void getHttpDynamicConfig(const QString &requestData);
    void onRecvClickedUpgradeWindow(int clickedResult, const QString &uuid, const QString &requestId);
    void onRecvClickedUpgradeWindow(int clickedResult, const QString &uuid);
    virtual void callJsToOpenFile(int pageIndex, int fileIndex);
    virtual void callJsToSwitchTab(const QString &tab);
    // Opens http, https and mailto addresses in the desktop's browser; anything else is refused.
    virtual void linkView(const QString &url);

public:
    Q_INVOKABLE qulonglong serverDate();
    Q_INVOKABLE QString clientInfo();
    Q_INVOKABLE QString userInfo();
    Q_INVOKABLE QString getSignKey(qulonglong schoolId);
    Q_INVOKABLE QString generateSignKey(const QString &jsonString);
    Q_INVOKABLE QString generateHeaders(const QString &jsonString);
    Q_INVOKABLE void cookieSet(const QString &key, const QString &value);
    Q_INVOKABLE QString cookieGet(const QString &key);
    Q_INVOKABLE QString storageGet(const QString &key);
    Q_INVOKABLE void storageSet(const QString &key, const QString &value);
    Q_INVOKABLE bool storageRemove(const QString &key);
    Q_INVOKABLE void pageConfirm(const QString &requestData, const QString &cbKey);
    Q_INVOKABLE void pageMessage(const QString &requestData);
    Q_INVOKABLE QString schoolInfo();
    Q_INVOKABLE QString getSchoolInfoByCourseId(const QString &requestData);
    Q_INVOKABLE void getFullSchoolInfo(const QString &requestData);
    Q_INVOKABLE void getSchoolSetting(const QString &requestData);
    Q_INVOKABLE bool getEnabledTeenModeConfig(int config);
    Q_INVOKABLE QVariant decodeWebData(const QString &key, const QVariant &defaultValue);
    Q_INVOKABLE QVariant decodeWebDataFeatures(const QString &key, const QVariant &defaultValue);
    Q_INVOKABLE QVariant getGrayscaleData(const QString &key, const QVariant &defaultValue);
    Q_INVOKABLE QVariant decodeBgCfg(const QString &key, const QVariant &defaultValue);
    Q_INVOKABLE void getBackDoorSettings(const QString &requestData);
    Q_INVOKABLE void getFullCourseInfo(const QString &requestData);
    Q_INVOKABLE void download(const QString &url, const QString &cbKey);
    Q_INVOKABLE void writeToClipboard(const QString &data);
    Q_INVOKABLE void writeBase64ToLocal(const QString &data);
    Q_INVOKABLE void insertBase64ToClassroom(const QString &data);
    Q_INVOKABLE void weblog(const QString &logLevel, const QString &logInfo);
    Q_INVOKABLE int getRoomUserType();
    Q_INVOKABLE void openServerNumberWindow();
    Q_INVOKABLE QString whetherServiceAccountGuide();
    Q_INVOKABLE void resetServiceAccountGuide();
    Q_INVOKABLE void followServiceAccount();
    Q_INVOKABLE void enableVideoFullScreen(const QString &requestData);
    Q_INVOKABLE QVariant getFunctionGrayscaleData(
        const QString &grayscaleObject, const QString &jobjectId, const QString &key);
    Q_INVOKABLE QVariant getFunctionConfigData(const QString &key);
    Q_INVOKABLE void shareSingleFileToChatWithFileId(const QString &requestData);
    Q_INVOKABLE void postMessage(const QString &requestData);
    Q_INVOKABLE QString getSomeClusterInfo(const QString &clusterIdsInJson);

protected:
    friend class KivWebView;

    virtual bool postMessageImpl(const QString &requestData);

    void onMessageForPostMessage(const QString &cbId, const QString &data, const QString &type, bool escape = true,
        const QString &logTag = QString());
    void onMessageForPostMessage(const QString &cbId, const QJsonObject &data, const QString &type, bool escape = true,
        const QString &logTag = QString());
    void onMessageForPostMessage(const QJsonObject &object);
    void onMsgRunJs(const QString &json, const QString &logTag);
    void commonCallback(
        const QString &cbKey, const QString &data, bool escape = true, const QString &logTag = QString());

private:
    struct PendingReply {
        QString script; // window.widget.onMessage('...'), wrapped as it will run
        QString type; // for the log line; empty where the caller gave none
        QString logTag;
    };

    // The bridge's course id, else the view's.
    QString currentCourseId() const;
    QWidget *viewWidget() const;
    void showFileNotice(const char *textId);
    void deliverReply(const PendingReply &reply);
    void runReply(const PendingReply &reply);
    // The replies kept for a page that loads anew are not for it.
    void dropPendingReplies();
    // The data as compact JSON text.
    void forwardToHost(const QString &type, const QString &msgId, const QString &data, const QString &cbId);
    void replyCookies(const QString &type, const QString &domain, bool deleting);
    void replySignedHeaders(const QString &type, const QString &msgId, const QString &body);
    // Asks the user for a name and a cloud-disk folder, then uploads the page's text.
    void saveFileToCloudDisk(const QJsonObject &data);
    void replySaveFile(int code, const QString &message);
    void requestUpgrade(const QString &msgId, const QJsonObject &data);
    QJsonObject currentMicrophone(const QString &deviceId) const;
    void onCurrentMicChanged(const QString &deviceId);
    KivMicrophone *ensureMicrophoneCreated();
    int getMicrophoneChannel() const;

    QString m_courseId;
    QString m_upgradeRequestId;
    QPointer<KivMicrophone> m_microphone;
    bool m_inClassroom = false;
    QString m_saveFileName;
    QList<PendingReply> m_pendingReplies;
};
