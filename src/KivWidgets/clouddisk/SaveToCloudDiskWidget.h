#pragma once

#include "kivwidgets_global.h"

#include "frames/panels/WidgetInRoom.h"

#include "CosUploadPathPrefixPod.h"

#include <QSharedPointer>
#include <QString>

class QListWidget;
class UploadListItem;

// The classroom panel that lists uploads into the cloud disk, newest on top.
// Its creator first says where the uploads come from, then adds one row per
// file; each row's outcome is passed on as the panel's signals.
class KIVWIDGETS_EXPORT SaveToCloudDiskWidget : public WidgetInRoom
{
    Q_OBJECT

public:
    // Rows started and not yet reported, over all panels of the process.
    static int m_upLoadCount;

    explicit SaveToCloudDiskWidget(QWidget *parent = nullptr);
    // Removes the application's temporary upload folder once no upload is
    // counted any more.
    ~SaveToCloudDiskWidget() override;

    // Both setters apply to rows added afterwards.
    void setFromData(bool isClass, qulonglong courseId);
    void setFromData(int kind, qulonglong originId, qulonglong sid, bool isOrg, qulonglong orgSid);

    void addUploadItem(QString path, qulonglong folderId, QSharedPointer<CosUploadPathPrefixPod> prefix, bool loggedIn);
    void addUploadAsEditItem(QString path, qulonglong fileId, qulonglong folderId);

    // The application's temporary upload folder; empty when the application
    // has no name, so that the system's temporary folder is never taken.
    static QString temporaryUploadFolder();

signals:
    void saveToCloudDiskSucess(qulonglong fileId, QString fileName);
    void saveToCloudDiskFailed(qulonglong fileId, QString fileName);

protected:
    // Drops the rows that are no longer running.
    void hideEvent(QHideEvent *event) override;

private slots:
    void onProcessUploadCount(qulonglong fileId, QString fileName);

private:
    void insertRow(UploadListItem *row);

    QListWidget *m_listWidget = nullptr;
    bool m_isClass = false;
    qulonglong m_courseId = 0;
    int m_kind = 0;
    qulonglong m_originId = 0;
    qulonglong m_sid = 0;
    bool m_isOrg = false;
    qulonglong m_orgSid = 0;
};
