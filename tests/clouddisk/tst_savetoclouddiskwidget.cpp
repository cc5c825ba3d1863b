/*
 * Checks the upload panel: the order of its rows, the signals it passes on, and the static counter
 * of running uploads that panels share. Rows either upload to a local HTTP server or are moved on
 * by emitting transfer-manager signals with a row's task id. The counter also decides what a
 * panel's destructor does with the temporary upload folder: it is removed at zero and kept while
 * another panel uploads. Since the counter outlives the panels, init sets it back to zero before
 * each test.
 */
#include "CloudDiskTestSupport.h"
#include "MessageCapture.h"

#include "clouddisk/SaveToCloudDiskWidget.h"
#include "clouddisk/UploadListItem.h"

#include "FileTransferManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace CloudDiskTest;

class TestSaveToCloudDiskWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void panelLook();
    void newestRowIsOnTop();
    void failurePassedOnAfterCountDrops();
    void hidingDropsFinishedRowsOnly();
    void countNeverNegative();
    void editRowUploadsForEditing();
    void temporaryFolderRemovedWhenNothingCounted();
    void temporaryFolderKeptWhileAnotherUploadCounts();
    void applicationNameOutsideTempRemovesNothing();

private:
    static QSharedPointer<CosUploadPathPrefixPod> prefix()
    {
        return QSharedPointer<CosUploadPathPrefixPod>::create(
            QStringLiteral("00"), 6, false, QString(), QString(), QString());
    }
    // Index 0 is the top row. The list item only holds the place; the row is the widget set on it,
    // and the cast gives null if that widget has another type.
    static UploadListItem *rowAt(SaveToCloudDiskWidget &panel, int index)
    {
        auto *list = panel.findChild<QListWidget *>("uploadListWidget");
        return qobject_cast<UploadListItem *>(list->itemWidget(list->item(index)));
    }
    static int rowCount(SaveToCloudDiskWidget &panel)
    {
        return panel.findChild<QListWidget *>("uploadListWidget")->count();
    }

    LocalHttpServer m_server;
    QTemporaryDir m_dir;
    QString m_fileA;
    QString m_fileB;
};

void TestSaveToCloudDiskWidget::initTestCase()
{
    QVERIFY(m_server.listen());
    m_fileA = writeFile(m_dir, QStringLiteral("first.txt"), QByteArray("a"));
    m_fileB = writeFile(m_dir, QStringLiteral("second.txt"), QByteArray("bb"));
}

void TestSaveToCloudDiskWidget::init()
{
    useServer(m_server);
    SaveToCloudDiskWidget::m_upLoadCount = 0;
}

void TestSaveToCloudDiskWidget::panelLook()
{
    SaveToCloudDiskWidget panel;
    // The search has no name, so it takes the first label found. That works on an empty panel,
    // since rows bring labels of their own.
    QCOMPARE(panel.findChild<QLabel *>()->text(), QStringLiteral("ID_SaveFile"));
    QCOMPARE(panel.minimumWidth(), 420);
    QCOMPARE(panel.maximumWidth(), 420);
    QCOMPARE(panel.minimumHeight(), 232);
    QCOMPARE(panel.findChild<QListWidget *>("uploadListWidget")->width(), 420);
}

void TestSaveToCloudDiskWidget::newestRowIsOnTop()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/uploadFileMix", 1, QJsonObject(), QString(), 3000);
    SaveToCloudDiskWidget panel;
    panel.addUploadItem(m_fileA, 0, prefix(), true);
    panel.addUploadItem(m_fileB, 0, prefix(), true);
    QCOMPARE(rowCount(panel), 2);
    QCOMPARE(rowAt(panel, 0)->findChild<QLabel *>("fileNameLabel")->text(), QStringLiteral("second.txt"));
    QCOMPARE(rowAt(panel, 1)->findChild<QLabel *>("fileNameLabel")->text(), QStringLiteral("first.txt"));
    QCOMPARE(SaveToCloudDiskWidget::m_upLoadCount, 2);
}

void TestSaveToCloudDiskWidget::failurePassedOnAfterCountDrops()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/uploadFileMix", 9, QJsonObject { { "fileId", 73 } });
    SaveToCloudDiskWidget panel;
    panel.setFromData(false, 0);
    // Starts at -1 so that a slot that never ran cannot pass for a count of 0. The lambda reads
    // the counter while the signal is being emitted: it must have gone from 1 to 0 before
    // listeners hear of the failure.
    int countSeen = -1;
    connect(&panel, &SaveToCloudDiskWidget::saveToCloudDiskFailed, this,
        [&countSeen] { countSeen = SaveToCloudDiskWidget::m_upLoadCount; });
    QSignalSpy failed(&panel, &SaveToCloudDiskWidget::saveToCloudDiskFailed);
    panel.addUploadItem(m_fileA, 0, prefix(), true);
    QCOMPARE(SaveToCloudDiskWidget::m_upLoadCount, 1);
    QVERIFY(failed.wait());
    QCOMPARE(failed.first().at(0).toULongLong(), 73ull);
    QCOMPARE(failed.first().at(1).toString(), QString());
    QCOMPARE(countSeen, 0);
}

void TestSaveToCloudDiskWidget::hidingDropsFinishedRowsOnly()
{
    SaveToCloudDiskWidget panel;
    panel.addUploadItem(m_fileA, 0, prefix(), true);
    panel.addUploadItem(m_fileB, 0, prefix(), true);
    panel.addUploadItem(m_fileB, 0, prefix(), true);
    // Newest comes first, so index 0 is the third upload, 1 the second and 2 the first. Keeping
    // the pointer lets the last checks prove that this very row survived.
    UploadListItem *running = rowAt(panel, 0);
    emit FileTransferManager::instance()->updateStatus(
        rowAt(panel, 1)->taskId(), FileTransferStatus_Finished, QJsonObject(), 0, 1);
    // Index 2 still finds the first upload because the finished row above it stays until the panel
    // is hidden.
    emit FileTransferManager::instance()->updateStatus(
        rowAt(panel, 2)->taskId(), FileTransferStatus_Failed, QJsonObject(), 0, 3);
    // The panel was never shown, so calling hide() would send no event; it is delivered by hand.
    QHideEvent hide;
    QCoreApplication::sendEvent(&panel, &hide);
    QCOMPARE(rowCount(panel), 1);
    QCOMPARE(rowAt(panel, 0), running);
    QCOMPARE(SaveToCloudDiskWidget::m_upLoadCount, 1);
}

void TestSaveToCloudDiskWidget::countNeverNegative()
{
    SaveToCloudDiskWidget panel;
    // The slot is called by name, and invokeMethod returns false if the name or argument types do
    // not match. With the counter at 0, the slot must stop there instead of reaching -1.
    QVERIFY(QMetaObject::invokeMethod(&panel, "onProcessUploadCount", Q_ARG(qulonglong, 1), Q_ARG(QString, QString())));
    QCOMPARE(SaveToCloudDiskWidget::m_upLoadCount, 0);
}

void TestSaveToCloudDiskWidget::editRowUploadsForEditing()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/editFileOnline", 1, QJsonObject());
    SaveToCloudDiskWidget panel;
    panel.setFromData(false, 15);
    QSignalSpy success(&panel, &SaveToCloudDiskWidget::saveToCloudDiskSucess);
    panel.addUploadAsEditItem(m_fileA, 808, 2);
    QVERIFY(success.wait());
    const auto sent = m_server.requests("/cloudspace/api/user/editFileOnline").value(0).textParts();
    QCOMPARE(value(sent, "fileId"), QStringLiteral("808"));
    QCOMPARE(value(sent, "courseId"), QStringLiteral("15"));
    QCOMPARE(SaveToCloudDiskWidget::m_upLoadCount, 0);
}

void TestSaveToCloudDiskWidget::temporaryFolderRemovedWhenNothingCounted()
{
    const QString folder = SaveToCloudDiskWidget::temporaryUploadFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir().mkpath(folder + "/inner"));
    delete new SaveToCloudDiskWidget;
    QVERIFY(!QFileInfo::exists(folder));
}

void TestSaveToCloudDiskWidget::temporaryFolderKeptWhileAnotherUploadCounts()
{
    m_server.onServiceReply("POST", "/cloudspace/api/user/uploadFileMix", 1, QJsonObject(), QString(), 3000);
    const QString folder = SaveToCloudDiskWidget::temporaryUploadFolder();
    QVERIFY(QDir().mkpath(folder));
    SaveToCloudDiskWidget busy;
    busy.addUploadItem(m_fileA, 0, prefix(), true);
    // This panel has no rows of its own, so only the shared counter, held at 1 by the busy panel,
    // can tell its destructor to leave the folder alone.
    delete new SaveToCloudDiskWidget;
    QVERIFY(QFileInfo::exists(folder));
}

void TestSaveToCloudDiskWidget::applicationNameOutsideTempRemovesNothing()
{
    const QString name = QCoreApplication::applicationName();
    // ".." would name the folder above the temporary folder.
    QCoreApplication::setApplicationName(QStringLiteral(".."));
    QCOMPARE(SaveToCloudDiskWidget::temporaryUploadFolder(), QString());
    // The marker lies directly in the temporary location, so it would vanish if the destructor
    // cleared that folder or the one above it.
    const QString marker = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/kiv-keep-me";
    QVERIFY(QDir().mkpath(marker));
    delete new SaveToCloudDiskWidget;
    // Put back before the next check, because a failing QVERIFY returns from the test at once and
    // would leave the name changed.
    QCoreApplication::setApplicationName(name);
    QVERIFY(QFileInfo::exists(marker));
    QDir(marker).removeRecursively();
}

QTEST_MAIN(TestSaveToCloudDiskWidget)
#include "tst_savetoclouddiskwidget.moc"
