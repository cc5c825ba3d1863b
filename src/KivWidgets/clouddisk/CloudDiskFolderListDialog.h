#pragma once

#include "kivwidgets_global.h"

#include <QDialog>
#include <QJsonValue>
#include <QMap>
#include <QPair>
#include <QString>

class KivTreeWidget;
class QTreeWidgetItem;
class WaitingSpinnerWidget;

// The modal dialog in which the user picks a folder of the personal disk, an
// organisation disk or the class disk of a course. The folders come one
// level per expansion from the service.
class KIVWIDGETS_EXPORT CloudDiskFolderListDialog : public QDialog
{
    Q_OBJECT

public:
    // Item data of every folder item, in column 0.
    static constexpr int kFolderIdRole = 100;
    static constexpr int kHasSubFolderRole = 101;
    // The type of an organisation disk.
    static constexpr int kTypeOrganisation = 8;
    // The service's error number that ends a listing without a word.
    static constexpr int kSilentErrorNo = 106;
    static constexpr int kToolTipLineWidth = 200;

    // courseId not 0: the class disk of that course; else type 8: the
    // organisation disk, whose organisation value goes out as "sid" and
    // "resourceFileType"; else the personal disk.
    CloudDiskFolderListDialog(qulonglong courseId, qulonglong rootFolderId, QString rootFolderName,
        QWidget *parent = nullptr, bool dark = false, int type = 1, int organisationValue = 0);
    ~CloudDiskFolderListDialog() override;

    // The chosen folder's id and its names from the top folder down, joined
    // by "/"; the top folder without a current item.
    QPair<qulonglong, QString> getSelectCloudDiskFolder();

    // A name broken into lines no wider than about kToolTipLineWidth pixels
    // in the tool-tip font.
    static QString folderToolTip(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    bool requestGetSubFolderList(qulonglong cloudFolderId);
    void onReplyGetSubFolderList(
        qulonglong cloudFolderId, QJsonValue data, int networkError, int errorNo, QString errorString);
    void itemExpandedSlot(QTreeWidgetItem *item);
    void confirmBtnSlot();
    void cancleBtnSlot();
    void initWaitingSpinnerWidget();
    void showLoading(QString text);
    void stopLoading();

private:
    QWidget *createContent();
    void showWarning(const QString &text);

    WaitingSpinnerWidget *m_spinner = nullptr;
    QWidget *m_contentWidget = nullptr;
    KivTreeWidget *m_treeWidget = nullptr;
    QMap<qulonglong, QTreeWidgetItem *> m_itemMap;
    qulonglong m_courseId = 0;
    qulonglong m_rootFolderId = 0;
    QString m_rootFolderName;
    bool m_dark = false;
    int m_type = 0;
    int m_organisationValue = 0;
};
