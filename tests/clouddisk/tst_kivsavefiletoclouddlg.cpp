/*
 * Drives the save-to-cloud dialog through child widgets found by object name, while a local HTTP
 * server answers the folder-list request. The server and its one folder reply are set up once; the
 * request log and the recorded message boxes are emptied before each test, so a test sees only its
 * own. Tests that need the modal folder picker first queue an answer with answerPicker and then
 * release the mouse on the folder row, because that release does not return until the picker is
 * closed.
 */
#include "CloudDiskTestSupport.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"

#include "clouddisk/CloudDiskFolderListDialog.h"
#include "clouddisk/KivSaveFileToCloudDlg.h"

#include "ThemeMessageBox.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace CloudDiskTest;

namespace {

const QString kPersonal = QStringLiteral("/cloudspace/api/user/getSubFolderList");

// Sends a left-button release with no press before it, at pos in the widget's own coordinates.
// sendEvent delivers at once, so the widget's handler, with any modal loop it runs, has ended when
// this returns.
void releaseOn(QWidget *widget, const QPoint &pos)
{
    QMouseEvent release(
        QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

class TestKivSaveFileToCloudDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dialogLook();
    void suffixRules_data();
    void suffixRules();
    void suffixThatCouldLeaveTheFolderIsRefused();
    void nameChecks_data();
    void nameChecks();
    void clearButtonFollowsText();
    void pickedFolderIsTaken();
    void cancelledPickerKeepsFolder();
    void releaseOutsideFolderRowOpensNothing();

private:
    // Runs act on the folder picker once it is up and its top level loaded;
    // the look goes with owner.
    static void answerPicker(QObject *owner, std::function<void(CloudDiskFolderListDialog *)> act)
    {
        // The picker counts as loaded once it is enabled. Acting sooner could find no child under
        // the tree's first item, which pickedFolderIsTaken selects.
        KivTest::whenModal<CloudDiskFolderListDialog>(
            owner, act, [](CloudDiskFolderListDialog *picker) { return picker->isEnabled(); });
    }

    LocalHttpServer m_server;
    QStringList m_boxes;
};

void TestKivSaveFileToCloudDlg::initTestCase()
{
    QVERIFY(m_server.listen());
    recordMessageBoxes(m_boxes);
    // The single folder, id 51 and name Lessons, is what pickedFolderIsTaken expects as the folder
    // id and as the tail of the label. Clearing the requests in init leaves this reply in place.
    m_server.onServiceReply("POST", kPersonal, 1,
        QJsonArray { QJsonObject { { "folderId", 51 }, { "folderName", "Lessons" }, { "hasSub", 0 } } });
}

void TestKivSaveFileToCloudDlg::init()
{
    useServer(m_server);
    m_server.clearRequests();
    m_boxes.clear();
}

void TestKivSaveFileToCloudDlg::dialogLook()
{
    KivSaveFileToCloudDlg dialog;
    QCOMPARE(dialog.size(), QSize(448, 408));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.findChild<QLabel *>("titleLabel")->text(), QStringLiteral("ID_SaveToClouddisk"));
    QCOMPARE(dialog.findChild<QLabel *>("fileTypeLabel")->text(), QStringLiteral("ID_FileType .zpk"));
    QCOMPARE(dialog.findChild<QLabel *>("folderLabel")->text(), QStringLiteral("ID_MyCloudDisk"));
    QCOMPARE(dialog.getFolderId(), 0ull);
    QCOMPARE(dialog.getFileSuffix(), QStringLiteral("zpk"));
}

// Outer spaces go first, then one leading dot: "  .md " becomes ".md" and then "md", while "..txt"
// keeps its second dot. A blank suffix ends as zpk, the value a new dialog holds.
void TestKivSaveFileToCloudDlg::suffixRules_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "txt"
                           << "txt";
    QTest::newRow("one dot") << ".txt"
                             << "txt";
    QTest::newRow("two dots") << "..txt"
                              << ".txt";
    QTest::newRow("spaces") << "  .md "
                            << "md";
    QTest::newRow("blank") << "   "
                           << "zpk";
}

void TestKivSaveFileToCloudDlg::suffixRules()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    KivSaveFileToCloudDlg dialog;
    dialog.setFileSuffix(given);
    QCOMPARE(dialog.getFileSuffix(), stored);
    QCOMPARE(dialog.findChild<QLabel *>("fileTypeLabel")->text(), "ID_FileType ." + stored);
}

void TestKivSaveFileToCloudDlg::suffixThatCouldLeaveTheFolderIsRefused()
{
    MessageCapture log;
    KivSaveFileToCloudDlg dialog;
    // A value other than the default zpk is stored first, so the check can tell a kept suffix from
    // a reset one.
    dialog.setFileSuffix("docx");
    dialog.setFileSuffix("x/../../evil");
    QCOMPARE(dialog.getFileSuffix(), QStringLiteral("docx"));
    QVERIFY(log.containsPart(QtWarningMsg, "KivSaveFileToCloudDlg: suffix refused"));
}

void TestKivSaveFileToCloudDlg::nameChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box");
    QTest::newRow("empty") << ""
                           << "ID_SaveFile_NameEmpty";
    QTest::newRow("spaces only") << "    "
                                 << "ID_SaveFile_NameEmpty";
    const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : forbidden)
        QTest::newRow(qPrintable(QStringLiteral("with %1").arg(c)))
            << QStringLiteral("ab%1cd").arg(c) << "ID_SaveFile_NameInvalid";
    QTest::newRow("line break") << "ab\ncd"
                                << "ID_SaveFile_NameInvalid";
    QTest::newRow("dot and space") << "week 3.final" << QString();
}

void TestKivSaveFileToCloudDlg::nameChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, box);
    KivSaveFileToCloudDlg dialog;
    dialog.setFileName(name);
    dialog.findChild<QPushButton *>("saveButton")->click();
    // An empty box text marks a name that must be accepted. A dialog that was never run already
    // has the result Rejected, so in the other branch that value means it was not accepted.
    if (box.isEmpty()) {
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getFileName(), name.trimmed());
    } else {
        QCOMPARE(m_boxes, QStringList { box });
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TestKivSaveFileToCloudDlg::clearButtonFollowsText()
{
    KivSaveFileToCloudDlg dialog;
    auto *clear = dialog.findChild<QPushButton *>("clearButton");
    // The dialog is never shown, so isVisible would be false for every child; isHidden tells
    // whether the button itself was hidden.
    QVERIFY(clear->isHidden());
    dialog.setFileName("notes");
    QVERIFY(!clear->isHidden());
    clear->click();
    QCOMPARE(dialog.findChild<QLineEdit *>("fileNameEdit")->text(), QString());
    QVERIFY(clear->isHidden());
}

void TestKivSaveFileToCloudDlg::pickedFolderIsTaken()
{
    KivSaveFileToCloudDlg dialog;
    answerPicker(&dialog, [](CloudDiskFolderListDialog *picker) {
        QTreeWidget *tree = picker->findChild<QTreeWidget *>("m_treeWidget");
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        picker->findChild<QPushButton *>("confirmBtn")->click();
    });
    releaseOn(dialog.findChild<QWidget *>("folderRow"), QPoint(10, 10));
    QCOMPARE(dialog.getFolderId(), 51ull);
    QCOMPARE(dialog.findChild<QLabel *>("folderLabel")->text(), QStringLiteral("ID_MyCloudDisk/Lessons"));
}

void TestKivSaveFileToCloudDlg::cancelledPickerKeepsFolder()
{
    KivSaveFileToCloudDlg dialog;
    answerPicker(
        &dialog, [](CloudDiskFolderListDialog *picker) { picker->findChild<QPushButton *>("cancleBtn")->click(); });
    releaseOn(dialog.findChild<QWidget *>("folderRow"), QPoint(10, 10));
    // One request proves that the picker did open; without it, an unchanged folder would say
    // nothing about cancelling.
    QCOMPARE(m_server.requests(kPersonal).size(), 1);
    QCOMPARE(dialog.getFolderId(), 0ull);
    QCOMPARE(dialog.findChild<QLabel *>("folderLabel")->text(), QStringLiteral("ID_MyCloudDisk"));
}

void TestKivSaveFileToCloudDlg::releaseOutsideFolderRowOpensNothing()
{
    KivSaveFileToCloudDlg dialog;
    QWidget *row = dialog.findChild<QWidget *>("folderRow");
    // The point lies left of the row and below it, as when the button is pressed on the row and
    // let go elsewhere: the widget that took the press still gets the release.
    releaseOn(row, QPoint(-5, row->height() + 5));
    // Gives a request time to reach the server, so that an empty log means none was sent.
    QTest::qWait(50);
    QVERIFY(m_server.requests(kPersonal).isEmpty());
}

QTEST_MAIN(TestKivSaveFileToCloudDlg)
#include "tst_kivsavefiletoclouddlg.moc"
