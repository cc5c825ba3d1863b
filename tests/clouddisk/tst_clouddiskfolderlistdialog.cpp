/*
 * Tests the dialog that lets a user pick a cloud disk folder, with a local HTTP server in the
 * place of the disk service and message boxes recorded as texts in m_boxes. The dialog asks for
 * the top level in its constructor, so a test that depends on the answer registers it first.
 * Answers come in through the event loop, so whatever is checked right after construction is the
 * loading state, and later states are awaited. One server and one list of boxes serve the whole
 * class; init() empties the recorded requests and boxes before each test.
 */
#include "CloudDiskTestSupport.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"

#include "clouddisk/CloudDiskFolderListDialog.h"

#include "HttpBridgeError.h"
#include "KivNetworkAccessManager.h"
#include "ThemeMessageBox.h"
#include "WaitingSpinnerWidget.h"

#include <QFontMetrics>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <memory>

using namespace CloudDiskTest;

namespace {

const QString kPersonal = QStringLiteral("/cloudspace/api/user/getSubFolderList");
const QString kOrganisation = QStringLiteral("/cloudspace/api/organization/folder/list");
const QString kClass = QStringLiteral("/clouddisk/api/course/getSubFolderList");

// The services name the same fields in two ways. The snake case form carries the id as text, the
// other as a number, while hasSub is spelled alike in both. A double holds the small ids used here
// exactly.
QJsonObject folder(qulonglong id, const QString &name, int hasSub, bool snakeCase = false)
{
    if (snakeCase)
        return { { "folder_id", QString::number(id) }, { "folder_name", name }, { "hasSub", hasSub } };
    return { { "folderId", double(id) }, { "folderName", name }, { "hasSub", hasSub } };
}

} // namespace

class TestCloudDiskFolderListDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleFollowsDiskKind_data();
    void titleFollowsDiskKind();
    void topLevelLoadsAtOnce_data();
    void topLevelLoadsAtOnce();
    void requestFollowsDiskKind_data();
    void requestFollowsDiskKind();
    void confirmingTopItemGivesRootName();
    void deeperFolderGivesJoinedPath();
    void silentErrorShowsNothing();
    void serverErrorShowsItsText();
    void answerWithoutErrorTextShowsGeneralText_data();
    void answerWithoutErrorTextShowsGeneralText();
    void silentServerStopsSpinnerAfterIdleBound();
    void folderWithoutSubFoldersIsNotRequestedAgain();
    void elementWithoutIdIsSkipped();
    void confirmWithoutCurrentItemWarns();
    void closeAndCancelReject();
    void replyAfterDialogIsGoneIsDropped();
    void toolTipBreaksLongNames();
    void darkLookPaintsItsBackground();

private:
    // The top item stands for the disk itself and exists as soon as the dialog is built, before an
    // answer arrives; loaded folders become its children.
    QTreeWidgetItem *top(CloudDiskFolderListDialog &dialog)
    {
        return dialog.findChild<QTreeWidget *>("m_treeWidget")->topLevelItem(0);
    }

    LocalHttpServer m_server;
    // The message box runner keeps a reference to this list, so it has to live as long as the
    // tests run.
    QStringList m_boxes;
};

void TestCloudDiskFolderListDialog::initTestCase()
{
    QVERIFY(m_server.listen());
    recordMessageBoxes(m_boxes);
}

void TestCloudDiskFolderListDialog::init()
{
    // User 900 comes back as UID=900 in the expected request forms.
    useServer(m_server, 900);
    m_server.clearRequests();
    m_boxes.clear();
}

void TestCloudDiskFolderListDialog::cleanup()
{
    // Late answers of one test must not reach the next.
    QTest::qWait(20);
}

void TestCloudDiskFolderListDialog::titleFollowsDiskKind_data()
{
    QTest::addColumn<qulonglong>("courseId");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    // A course id of 0 means no class is involved. Type 8 selects the organisation disk and wins
    // over a course id, as the last row shows.
    QTest::newRow("personal") << 0ull << 1 << "ID_CloudDiskFolderList_SelectFolder";
    QTest::newRow("class") << 5ull << 1 << "ID_SelectFiles_Class";
    QTest::newRow("organisation wins") << 5ull << 8 << "ID_OrgCloudDiskFolderList_SelectFolder";
}

void TestCloudDiskFolderListDialog::titleFollowsDiskKind()
{
    QFETCH(qulonglong, courseId);
    QFETCH(int, type);
    QFETCH(QString, title);
    // No answer is registered because nothing below waits for one; titles, size and buttons are
    // set in the constructor.
    CloudDiskFolderListDialog dialog(courseId, 0, "Mine", nullptr, false, type, 0);
    QCOMPARE(dialog.findChild<QLabel *>("titleLabel")->text(), title);
    QCOMPARE(dialog.size(), QSize(420, 300));
    QCOMPARE(dialog.findChild<QPushButton *>("confirmBtn")->text(), QStringLiteral("ID_Confirm"));
    // The spelling is that of the object name and of the text ID, so a lookup has to use it as it
    // stands.
    QCOMPARE(dialog.findChild<QPushButton *>("cancleBtn")->text(), QStringLiteral("ID_Cancle"));
}

void TestCloudDiskFolderListDialog::topLevelLoadsAtOnce_data()
{
    QTest::addColumn<QJsonValue>("data");
    // One list mixes both field spellings and both hasSub values, so each row below covers the two
    // forms of an element as well as its own form of the answer.
    const QJsonArray list { folder(11, "Maths", 1), folder(12, "Art", 0, true) };
    QTest::newRow("bare array") << QJsonValue(list);
    QTest::newRow("folder list") << QJsonValue(QJsonObject { { "folderList", list } });
}

void TestCloudDiskFolderListDialog::topLevelLoadsAtOnce()
{
    QFETCH(QJsonValue, data);
    m_server.onServiceReply("POST", kPersonal, 1, data);
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, true, 1, 0);
    QTreeWidgetItem *root = top(dialog);
    QCOMPARE(root->text(0), QStringLiteral("My disk"));
    // The event loop has not run since the request was sent, so the answer cannot have been
    // handled yet.
    QVERIFY(dialog.findChild<WaitingSpinnerWidget *>()->isSpinning());
    QTRY_COMPARE(root->childCount(), 2);
    QVERIFY(!dialog.findChild<WaitingSpinnerWidget *>()->isSpinning());
    QCOMPARE(root->child(0)->text(0), QStringLiteral("Maths"));
    // Role 100 holds the folder id and role 101 whether it has subfolders; later requests and the
    // chosen result depend on the id.
    QCOMPARE(root->child(0)->data(0, 100).toULongLong(), 11ull);
    QCOMPARE(root->child(0)->data(0, 101).toBool(), true);
    // The folder has no child items until it is expanded, so the arrow has to be forced on;
    // otherwise the user could not open it. Art, with hasSub 0, gets no arrow.
    QCOMPARE(root->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    QCOMPARE(root->child(1)->text(0), QStringLiteral("Art"));
    QCOMPARE(root->child(1)->data(0, 100).toULongLong(), 12ull);
    QCOMPARE(root->child(1)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    QCOMPARE(root->child(1)->toolTip(0), QStringLiteral("Art"));
    QVERIFY(m_boxes.isEmpty());
}

void TestCloudDiskFolderListDialog::requestFollowsDiskKind_data()
{
    QTest::addColumn<qulonglong>("courseId");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("form");
    QTest::newRow("personal") << 0ull << 1 << kPersonal << "UID=900&appType=1&folderId=3";
    QTest::newRow("class") << 44ull << 1 << kClass << "UID=900&appType=1&courseId=44&folderId=3";
    QTest::newRow("organisation") << 0ull << 8 << kOrganisation
                                  << "UID=900&organizationDiskId=3&resourceFileType=70&sid=70";
    // The path follows the course id but the fields follow the type: course 44 with type 8 goes to
    // the class path, yet sends the organisation fields and no courseId.
    QTest::newRow("class path, organisation fields")
        << 44ull << 8 << kClass << "UID=900&organizationDiskId=3&resourceFileType=70&sid=70";
}

void TestCloudDiskFolderListDialog::requestFollowsDiskKind()
{
    QFETCH(qulonglong, courseId);
    QFETCH(int, type);
    QFETCH(QString, path);
    QFETCH(QString, form);
    m_server.onServiceReply("POST", path, 1, QJsonArray());
    // The second argument, 3, is the id of the top folder and appears as folderId or
    // organizationDiskId. The last one, 70, is sent just for the organisation, both as
    // resourceFileType and as sid.
    CloudDiskFolderListDialog dialog(courseId, 3, "Top", nullptr, false, type, 70);
    QTRY_COMPARE(m_server.requests(path).size(), 1);
    // The whole body is compared, so the order of the fields counts too.
    QCOMPARE(QString::fromUtf8(m_server.requests(path).first().body), form);
    QTRY_VERIFY(!dialog.findChild<WaitingSpinnerWidget *>()->isSpinning());
}

void TestCloudDiskFolderListDialog::confirmingTopItemGivesRootName()
{
    m_server.onServiceReply("POST", kPersonal, 1, QJsonArray());
    MessageCapture log;
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, true, 1, 0);
    // A disabled dialog ignores clicks, so the button is pressed after loading has ended.
    QTRY_VERIFY(dialog.isEnabled());
    // Nothing was selected by the test: the top item is the current one from the start, so
    // confirming at once picks the disk itself with the id given to the constructor.
    QTest::mouseClick(dialog.findChild<QPushButton *>("confirmBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const auto chosen = dialog.getSelectCloudDiskFolder();
    QCOMPARE(chosen.first, 0ull);
    QCOMPARE(chosen.second, QStringLiteral("My disk"));
    QVERIFY(log.contains(QtInfoMsg, "SelectCloudDiskFolder \"My disk\" 0"));
}

void TestCloudDiskFolderListDialog::deeperFolderGivesJoinedPath()
{
    m_server.on("POST", kPersonal, [](const LocalHttpServer::Request &request) {
        const QString parent = request.form().queryItemValue("folderId");
        // The server answers by parent: folder 0 holds Maths, any other holds Algebra. Without
        // this difference the test could not tell a request for folder 11 from a repeated one for
        // the top.
        if (parent == "0")
            return LocalHttpServer::serviceReply(1, QJsonArray { folder(11, "Maths", 1) });
        return LocalHttpServer::serviceReply(1, QJsonArray { folder(21, "Algebra", 0) });
    });
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    QTRY_COMPARE(top(dialog)->childCount(), 1);
    QTreeWidgetItem *maths = top(dialog)->child(0);
    // Expanding is what loads the next level. Maths was sent with hasSub 1, so this asks for
    // folder 11.
    maths->setExpanded(true);
    QTRY_COMPARE(maths->childCount(), 1);
    dialog.findChild<QTreeWidget *>("m_treeWidget")->setCurrentItem(maths->child(0));
    const auto chosen = dialog.getSelectCloudDiskFolder();
    QCOMPARE(chosen.first, 21ull);
    // The names from the top item down to the current one are joined with slashes, while the id is
    // that of the last folder alone.
    QCOMPARE(chosen.second, QStringLiteral("My disk/Maths/Algebra"));
}

void TestCloudDiskFolderListDialog::silentErrorShowsNothing()
{
    m_server.onServiceReply("POST", kPersonal, 106, QJsonValue(), "not found");
    MessageCapture log;
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    // Error 106 opens no box, so the log line is the one sign that the answer was handled.
    // networkError is 0 because the HTTP exchange itself succeeded.
    QTRY_VERIFY(log.contains(QtInfoMsg, "networkError=0, errorNo=106, errorString=not found"));
    QVERIFY(!dialog.findChild<WaitingSpinnerWidget *>()->isSpinning());
    QVERIFY(dialog.isEnabled());
    QVERIFY(m_boxes.isEmpty());
}

void TestCloudDiskFolderListDialog::serverErrorShowsItsText()
{
    m_server.onServiceReply("POST", kPersonal, 5, QJsonValue(), "disk locked");
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    QTRY_COMPARE(m_boxes, QStringList { "disk locked" });
    // A failed load adds no children and does not mark the folder as loaded, which is what allows
    // the second request below.
    QCOMPARE(top(dialog)->childCount(), 0);
    // Expanding again asks again.
    top(dialog)->setExpanded(false);
    // The item is collapsed first because expanding one that is already open changes nothing and
    // so would not ask again. The two requests are this one and the constructor's.
    top(dialog)->setExpanded(true);
    QTRY_COMPARE(m_server.requests(kPersonal).size(), 2);
}

void TestCloudDiskFolderListDialog::answerWithoutErrorTextShowsGeneralText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("errorNo");
    // An answer that is not JSON has no errno to read, so the text is looked up for 0. In the
    // other rows errno 9 is readable, but the error text is missing, empty or a number, and all
    // three count as no text.
    QTest::newRow("not JSON") << QByteArray("<html>gateway</html>") << 0;
    QTest::newRow("no error text") << QByteArray("{\"error_info\":{\"errno\":9}}") << 9;
    QTest::newRow("empty error text") << QByteArray("{\"error_info\":{\"errno\":9,\"error\":\"\"}}") << 9;
    QTest::newRow("error text not a string") << QByteArray("{\"error_info\":{\"errno\":9,\"error\":3}}") << 9;
}

void TestCloudDiskFolderListDialog::answerWithoutErrorTextShowsGeneralText()
{
    QFETCH(QByteArray, body);
    QFETCH(int, errorNo);
    // The body is captured by value because the server keeps the handler after this function has
    // returned.
    m_server.on("POST", kPersonal, [body](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        response.body = body;
        response.contentType = "text/html";
        return response;
    });
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    const QString expected = HttpBridgeError::convertGeneralError(0, errorNo);
    // Makes sure the comparison below is about a real text and not about an empty box.
    QVERIFY(!expected.isEmpty());
    QTRY_COMPARE(m_boxes, QStringList { expected });
    QVERIFY(!dialog.findChild<WaitingSpinnerWidget *>()->isSpinning());
}

void TestCloudDiskFolderListDialog::silentServerStopsSpinnerAfterIdleBound()
{
    // Set before the dialog is built, since its constructor already sends the request this bound
    // applies to.
    KivNetworkAccessManager::setRequestIdleTimeout(300);
    m_server.on("POST", kPersonal, [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        response.delivery = LocalHttpServer::Delivery::Never;
        return response;
    });
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    QTRY_COMPARE(m_server.requests(kPersonal).size(), 1);
    // The request has reached the server and stays unanswered, so at this point the dialog must
    // still be waiting.
    QVERIFY(dialog.findChild<WaitingSpinnerWidget *>()->isSpinning());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.findChild<WaitingSpinnerWidget *>()->isSpinning(), KivTest::kWaitMs);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(!m_boxes.first().isEmpty());
    // Giving up must also end the request on the server's side, not just stop the spinner.
    QTRY_COMPARE(m_server.openRequests(), 0);
    // The bound is set through a static call and is not tied to this dialog, so it is put back for
    // the tests that follow.
    KivNetworkAccessManager::setRequestIdleTimeout(0);
}

void TestCloudDiskFolderListDialog::folderWithoutSubFoldersIsNotRequestedAgain()
{
    m_server.onServiceReply("POST", kPersonal, 1, QJsonArray { folder(11, "Maths", 0) });
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    QTRY_COMPARE(top(dialog)->childCount(), 1);
    // Maths has hasSub 0, so opening it must not ask the server. Opening the top item again must
    // not either, as its folders are already loaded.
    top(dialog)->child(0)->setExpanded(true);
    top(dialog)->setExpanded(false);
    top(dialog)->setExpanded(true);
    // Leaves time for an unwanted request to arrive; the single one counted below is the
    // constructor's.
    QTest::qWait(100);
    QCOMPARE(m_server.requests(kPersonal).size(), 1);
}

void TestCloudDiskFolderListDialog::elementWithoutIdIsSkipped()
{
    // Of the three elements one has no id and one is a bare number. Both are passed over without
    // losing the folder between them.
    m_server.onServiceReply("POST", kPersonal, 1,
        QJsonArray { QJsonObject { { "name", "stray" } }, folder(11, "Maths", 0), QJsonValue(7) });
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    QTRY_COMPARE(top(dialog)->childCount(), 1);
    QCOMPARE(top(dialog)->child(0)->text(0), QStringLiteral("Maths"));
}

void TestCloudDiskFolderListDialog::confirmWithoutCurrentItemWarns()
{
    m_server.onServiceReply("POST", kPersonal, 1, QJsonArray());
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    QTRY_VERIFY(dialog.isEnabled());
    // The dialog starts with the top item as current, so the state without a choice has to be made
    // by hand.
    dialog.findChild<QTreeWidget *>("m_treeWidget")->setCurrentItem(nullptr);
    QTest::mouseClick(dialog.findChild<QPushButton *>("confirmBtn"), Qt::LeftButton);
    QCOMPARE(m_boxes, QStringList { "ID_CloudDisk_NoFolderSelected" });
    // Rejected is also the value a QDialog starts with, so this shows that the confirm click did
    // not accept the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestCloudDiskFolderListDialog::closeAndCancelReject()
{
    m_server.onServiceReply("POST", kPersonal, 1, QJsonArray());
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, false, 1, 0);
    QTRY_VERIFY(dialog.isEnabled());
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(dialog.findChild<QPushButton *>("cancleBtn"), Qt::LeftButton);
    // reject() does not destroy the dialog, so the same one serves for both buttons and each click
    // adds one signal.
    QTest::mouseClick(dialog.findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
    QCOMPARE(rejected.size(), 2);
}

void TestCloudDiskFolderListDialog::replyAfterDialogIsGoneIsDropped()
{
    // Error 5 with a text would open a box in a living dialog, as serverErrorShowsItsText() shows,
    // so an empty list of boxes means the answer was dropped.
    m_server.onServiceReply("POST", kPersonal, 5, QJsonValue(), "late", 200);
    auto dialog = std::make_unique<CloudDiskFolderListDialog>(0, 0, "My disk", nullptr, false, 1, 0);
    // The dialog is destroyed after the request has arrived, so an answer is really under way at
    // that moment.
    QTRY_COMPARE(m_server.requests(kPersonal).size(), 1);
    dialog.reset();
    QTest::qWait(400);
    QVERIFY(m_boxes.isEmpty());
}

void TestCloudDiskFolderListDialog::toolTipBreaksLongNames()
{
    // A name without spaces leaves no word boundary to break at, so the lines must be cut between
    // letters.
    const QString longName = QString(80, QLatin1Char('W'));
    const QString tip = CloudDiskFolderListDialog::folderToolTip(longName);
    const QStringList lines = tip.split('\n');
    QVERIFY(lines.size() > 1);
    // Joining the lines gives back the name, so breaking neither loses nor adds a character.
    QCOMPARE(lines.join(QString()), longName);
    const QFontMetrics metrics(QToolTip::font());
    // The last line is left out because it holds the rest and may be short. Each other line ends
    // with the character that brings it to 200 pixels: if a W were 11 wide, 19 of them make 209
    // and 18 make 198, so 80 would give four lines of 19 and one of 4.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(metrics.horizontalAdvance(lines[i]) >= 200);
        QVERIFY(metrics.horizontalAdvance(lines[i].chopped(1)) < 200);
    }
    QCOMPARE(CloudDiskFolderListDialog::folderToolTip("Art"), QStringLiteral("Art"));
}

void TestCloudDiskFolderListDialog::darkLookPaintsItsBackground()
{
    m_server.onServiceReply("POST", kPersonal, 1, QJsonArray());
    CloudDiskFolderListDialog dialog(0, 0, "My disk", nullptr, true, 1, 0);
    // The spinner has to be gone before the picture is taken, or it could be painted over the
    // background.
    QTRY_VERIFY(!dialog.findChild<WaitingSpinnerWidget *>()->isSpinning());
    const QImage image = dialog.grab().toImage();
    // Two points near the left edge are read, one at half height and one three rows from the
    // bottom, because the lower strip has a darker colour than the body.
    QCOMPARE(image.pixelColor(0, image.height() / 2), QColor("#3f3f3f"));
    QCOMPARE(image.pixelColor(2, image.height() - 3), QColor("#2f2f2f"));
}

QTEST_MAIN(TestCloudDiskFolderListDialog)
#include "tst_clouddiskfolderlistdialog.moc"
