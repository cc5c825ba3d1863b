#include "SaveToCloudDiskWidget.h"

#include "UploadListItem.h"

#include "basic/TrId.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QStandardPaths>
#include <QStyle>

int SaveToCloudDiskWidget::m_upLoadCount = 0;

SaveToCloudDiskWidget::SaveToCloudDiskWidget(QWidget *parent) : WidgetInRoom(true, parent, false)
{
    QFile styleSheet(QStringLiteral(":/qss/savetoclouddiskwidget.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    setFixedWidth(420);
    setMinimumHeight(232);

    m_listWidget = new QListWidget(this);
    m_listWidget->setObjectName(QStringLiteral("uploadListWidget"));
    m_listWidget->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_listWidget->setFixedWidth(420);
    m_listWidget->setContentsMargins(10, 0, 10, 0);
    m_contentLayout.addWidget(m_listWidget);

    m_titleLabel->setText(trId("ID_SaveFile"));
    style()->unpolish(this);
    style()->polish(this);
}

SaveToCloudDiskWidget::~SaveToCloudDiskWidget()
{
    const QString folder = temporaryUploadFolder();
    const QFileInfo info(folder);
    // A link is not followed: only the application's own folder goes.
    if (!folder.isEmpty() && info.isDir() && !info.isSymLink() && m_upLoadCount < 1)
        QDir(folder).removeRecursively();
}

QString SaveToCloudDiskWidget::temporaryUploadFolder()
{
    const QString name = QCoreApplication::applicationName();
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (name.isEmpty() || temp.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')))
        return QString();
    return temp + QLatin1Char('/') + name;
}

void SaveToCloudDiskWidget::setFromData(bool isClass, qulonglong courseId)
{
    m_isClass = isClass;
    m_courseId = courseId;
}

void SaveToCloudDiskWidget::setFromData(int kind, qulonglong originId, qulonglong sid, bool isOrg, qulonglong orgSid)
{
    m_kind = kind;
    m_originId = originId;
    m_sid = sid;
    m_isOrg = isOrg;
    m_orgSid = orgSid;
}

void SaveToCloudDiskWidget::addUploadItem(
    QString path, qulonglong folderId, QSharedPointer<CosUploadPathPrefixPod> prefix, bool loggedIn)
{
    auto *row = new UploadListItem(this);
    row->setFromData(m_isClass, m_courseId);
    row->setFromData(m_kind, m_originId, m_sid, m_isOrg, m_orgSid);
    insertRow(row);
    if (loggedIn)
        row->startUpload(path, folderId, prefix);
    else
        row->startUploadWithoutLogin(path, folderId, prefix);
}

void SaveToCloudDiskWidget::addUploadAsEditItem(QString path, qulonglong fileId, qulonglong folderId)
{
    auto *row = new UploadAsEditListItem(this);
    row->setFromData(m_isClass, m_courseId);
    row->setFromData(m_kind, fileId, m_sid, m_isOrg, m_orgSid);
    insertRow(row);
    row->startUpload(path, fileId, folderId);
}

void SaveToCloudDiskWidget::insertRow(UploadListItem *row)
{
    auto *item = new QListWidgetItem(nullptr, QListWidgetItem::Type);
    item->setSizeHint(row->size());
    m_listWidget->insertItem(0, item);
    m_listWidget->setItemWidget(item, row);
    m_listWidget->adjustSize();
    adjustSize();

    // The count is lowered before the outcome is passed on.
    connect(row, &UploadListItem::uploadSucess, this, &SaveToCloudDiskWidget::onProcessUploadCount);
    connect(row, &UploadListItem::uploadFailed, this, &SaveToCloudDiskWidget::onProcessUploadCount);
    connect(row, &UploadListItem::uploadSucess, this, &SaveToCloudDiskWidget::saveToCloudDiskSucess);
    connect(row, &UploadListItem::uploadFailed, this, &SaveToCloudDiskWidget::saveToCloudDiskFailed);
    ++m_upLoadCount;
}

void SaveToCloudDiskWidget::onProcessUploadCount(qulonglong fileId, QString fileName)
{
    Q_UNUSED(fileId)
    Q_UNUSED(fileName)
    if (--m_upLoadCount < 0)
        m_upLoadCount = 0;
}

void SaveToCloudDiskWidget::hideEvent(QHideEvent *event)
{
    Q_UNUSED(event)
    for (int i = m_listWidget->count() - 1; i >= 0; --i) {
        QListWidgetItem *item = m_listWidget->item(i);
        auto *row = qobject_cast<UploadListItem *>(m_listWidget->itemWidget(item));
        if (!row || row->uploadStatus() == FileTransferStatus_Running)
            continue;
        m_listWidget->removeItemWidget(item);
        delete item;
        delete row;
    }
}
