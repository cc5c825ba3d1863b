/*
 * Drives the agent list's row, popup and delete dialog with synthetic mouse, enter and leave
 * events, then checks their signals, visibility, geometry and painted pixels. A test builds what
 * it needs on the stack, attaches signal spies before the input and compares counts afterwards.
 * Inner buttons and rows are reached through findChild() and findChildren(), so the tests depend
 * on the widget types, ids and texts inside. Popup rows get a ready picture or an empty address,
 * which keeps them off the network; the one test with a real address runs a local server to prove
 * that nothing is asked.
 */
#include "assistant/agents/AgentListItemWidget.h"
#include "assistant/agents/AgentListPopup.h"
#include "assistant/agents/DeleteAgentConfirmDialog.h"

#include "KivBaseUtils.h"
#include "LocalHttpServer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {

// Finds the button whether or not it is showing. isVisible() on it is true only if the row itself
// is shown, so tests that check for a visible button call show() first.
QToolButton *deleteButtonOf(AgentListItemWidget &row)
{
    return row.findChild<QToolButton *>();
}

// Sent directly and handled before the call returns, so the outcome does not depend on where the
// real mouse pointer is.
void hover(QWidget *widget)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

// 48 device pixels at ratio 2.0 make a picture of 24 x 24 logical pixels.
QPixmap solid(const QColor &colour)
{
    QPixmap pixmap(48, 48);
    pixmap.fill(colour);
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

class TestAgentList : public QObject
{
    Q_OBJECT

private slots:
    void rowClickEmitsOnceWithId();
    void longPressEmitsNothingAndShowsButton();
    void releaseOverHiddenButtonEmitsNothing();
    void addEntryHasNoButtonNorLongPress();
    void narrowRowKeepsName_data();
    void narrowRowKeepsName();
    void nullAvatarBringsPlaceholderBack();
    void deleteButtonRequests();
    void iconRenderedOncePerProcess();

    void popupHeights_data();
    void popupHeights();
    void popupDuplicateAndUnknownIds();
    void popupPictureMeansNoRequest();
    void popupAddEntryStaysOpen();
    void popupPickEmitsThenHides();
    void popupPulledInsideNearEdge();

    void dialogButtonsHideThenEmitOnce_data();
    void dialogButtonsHideThenEmitOnce();
    void dialogSystemCloseEmitsNothing();
    void dialogCentresOnPrimaryScreen();
    void dialogLongTextWidensButton();
};

void TestAgentList::rowClickEmitsOnceWithId()
{
    AgentListItemWidget row(QStringLiteral("a1"), QStringLiteral("Tutor"));
    row.resize(300, 40);
    QSignalSpy clicked(&row, &AgentListItemWidget::clicked);
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(100, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("a1"));
    // The count stays at 1 from the left click: the right button does not select a row.
    QTest::mouseClick(&row, Qt::RightButton, {}, QPoint(100, 20));
    QCOMPARE(clicked.count(), 1);
}

void TestAgentList::longPressEmitsNothingAndShowsButton()
{
    AgentListItemWidget row(QStringLiteral("a1"), QStringLiteral("Tutor"));
    row.resize(300, 40);
    row.show();
    QSignalSpy clicked(&row, &AgentListItemWidget::clicked);
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(100, 20));
    // The wait runs the event loop with the button held down, so the long-press timer can fire. No
    // Enter event was sent, so the press alone brings the button up.
    QTRY_VERIFY(deleteButtonOf(row)->isVisible());
    QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(100, 20));
    QCOMPARE(clicked.count(), 0);
    // The release that ends a long press neither counts as a click nor hides the button; the
    // button goes when the pointer leaves the row.
    QVERIFY(deleteButtonOf(row)->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&row, &leave);
    QVERIFY(!deleteButtonOf(row)->isVisible());
}

void TestAgentList::releaseOverHiddenButtonEmitsNothing()
{
    AgentListItemWidget row(QStringLiteral("a1"), QStringLiteral("Tutor"));
    row.resize(300, 40);
    row.setDeletable(false);
    row.show();
    hover(&row);
    QVERIFY(!deleteButtonOf(row)->isVisible());
    QSignalSpy clicked(&row, &AgentListItemWidget::clicked);
    // The click goes to the row itself, at the spot reserved for the button. That spot must not
    // select the row even while the button is hidden.
    QTest::mouseClick(&row, Qt::LeftButton, {}, deleteButtonOf(row)->geometry().center());
    QCOMPARE(clicked.count(), 0);
}

void TestAgentList::addEntryHasNoButtonNorLongPress()
{
    AgentListItemWidget row(QStringLiteral("__add__"), QStringLiteral("New agent"));
    row.setIsAddEntry(true);
    row.resize(300, 40);
    row.show();
    hover(&row);
    QVERIFY(!deleteButtonOf(row)->isVisible());
    QSignalSpy clicked(&row, &AgentListItemWidget::clicked);
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(100, 20));
    // Holds the button 100 ms past the long-press limit with events running. On an ordinary row
    // the release would then be swallowed; on the add entry it still counts as a click.
    QTest::qWait(AgentListItemWidget::kLongPressMsec + 100);
    QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(100, 20));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!deleteButtonOf(row)->isVisible());
}

// Eliding does not simply follow width. A row is elided at 120 but keeps its full name at 80, and
// the add entry likewise at 90 and 48: when too little room is left, the text stays whole instead
// of shrinking to almost nothing.
void TestAgentList::narrowRowKeepsName_data()
{
    QTest::addColumn<bool>("addEntry");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("elided");
    QTest::newRow("row 80") << false << 80 << false;
    QTest::newRow("row 120") << false << 120 << true;
    QTest::newRow("add entry 48") << true << 48 << false;
    QTest::newRow("add entry 90") << true << 90 << true;
}

void TestAgentList::narrowRowKeepsName()
{
    QFETCH(bool, addEntry);
    QFETCH(int, width);
    QFETCH(bool, elided);
    const QString name = QStringLiteral("A very long agent name that never fits");
    QWidget host;
    // As a child of host the row takes exactly the width it is given, whereas the platform may
    // hold a top-level window to a minimum width.
    host.resize(500, 100);
    auto *row = new AgentListItemWidget(QStringLiteral("a1"), name, &host);
    row->setIsAddEntry(addEntry);
    row->resize(400, 40);
    host.show();
    QCOMPARE(row->agentName(), name);
    row->resize(width, 40);
    // agentName() returns the text as shown, not as passed in, so a difference from name means
    // that it was shortened.
    QCOMPARE(row->agentName() != name, elided);
    if (elided)
        QVERIFY(row->agentName().endsWith(QChar(0x2026)));
}

void TestAgentList::nullAvatarBringsPlaceholderBack()
{
    AgentListItemWidget row(QStringLiteral("a1"), QStringLiteral("Tutor"));
    row.resize(300, 40);
    // grab() paints the row without showing it. Taken before any avatar is set, this image is the
    // reference for the last comparison.
    const QImage placeholder = row.grab().toImage();
    row.setAvatar(solid(Qt::red));
    // The point (20, 20) lies inside the avatar, so it must show the plain red of the picture.
    QCOMPARE(row.grab().toImage().pixelColor(20, 20), QColor(Qt::red));
    row.setAvatar(QPixmap());
    QCOMPARE(row.grab().toImage(), placeholder);
}

void TestAgentList::iconRenderedOncePerProcess()
{
    const QString path = QStringLiteral(":/agentlist/images/agentlist/agent_placeholder.svg");
    const QPixmap icon = agentListIcon(path);
    QCOMPARE(icon.size(), QSize(48, 48));
    QCOMPARE(icon.devicePixelRatio(), 2.0);
    // Each row asks again: the picture made the first time comes back.
    QCOMPARE(agentListIcon(path).cacheKey(), icon.cacheKey());
    // The same pixels as the whole SVG drawn into 48 x 48 device pixels.
    QImage direct(48, 48, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QPainter painter(&direct);
    renderer.render(&painter);
    // Ended by hand, or the painter would stay active on the image while it is changed and
    // compared below.
    painter.end();
    direct.setDevicePixelRatio(2.0);
    // Converted first because images in different formats do not compare as equal, even when they
    // look the same.
    QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), direct);
    // A file that does not load gives a transparent picture of the same size.
    const QPixmap missing = agentListIcon(QStringLiteral(":/agentlist/images/agentlist/missing.svg"));
    QCOMPARE(missing.size(), QSize(48, 48));
    QCOMPARE(missing.devicePixelRatio(), 2.0);
    QCOMPARE(missing.toImage().pixelColor(24, 24).alpha(), 0);
}

void TestAgentList::deleteButtonRequests()
{
    AgentListItemWidget row(QStringLiteral("a7"), QStringLiteral("Tutor"));
    row.resize(300, 40);
    row.show();
    hover(&row);
    QSignalSpy requested(&row, &AgentListItemWidget::deleteRequested);
    QSignalSpy clicked(&row, &AgentListItemWidget::clicked);
    // The hover above has made the button visible. Its click must stay with the button: the row
    // around it emits deleteRequested with its id, but not clicked.
    QTest::mouseClick(deleteButtonOf(row), Qt::LeftButton);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("a7"));
    QCOMPARE(clicked.count(), 0);
}

// The empty popup is 112 high and each row adds 44: 112 + 4 x 44 = 288. Five rows would need 332
// but the height stops at 314, and from there on the list scrolls.
void TestAgentList::popupHeights_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::newRow("none") << 0 << 112;
    QTest::newRow("one") << 1 << 156;
    QTest::newRow("four") << 4 << 288;
    QTest::newRow("five") << 5 << 314;
    QTest::newRow("twelve") << 12 << 314;
}

void TestAgentList::popupHeights()
{
    QFETCH(int, rows);
    QFETCH(int, height);
    AgentListPopup popup;
    for (int i = 0; i < rows; ++i)
        popup.addAgent(
            QStringLiteral("a%1").arg(i), QStringLiteral("Agent %1").arg(i), QString(), solid(Qt::blue), true);
    QCOMPARE(popup.size(), QSize(396, height));
    // The popup is never shown here, so isVisible() would be false for all its children.
    // isVisibleTo() tells whether the scroll area would show along with the popup.
    QCOMPARE(popup.findChild<QScrollArea *>()->isVisibleTo(&popup), rows > 0);
    popup.clearAgents();
    QCOMPARE(popup.size(), QSize(396, 112));
    QVERIFY(!popup.findChild<QScrollArea *>()->isVisibleTo(&popup));
}

void TestAgentList::popupDuplicateAndUnknownIds()
{
    AgentListPopup popup;
    popup.addAgent(QStringLiteral("a1"), QStringLiteral("First"), QString(), QPixmap(), true);
    // The same id with a different name, picture and deletable flag: the whole call is ignored,
    // and the first row keeps its values.
    popup.addAgent(QStringLiteral("a1"), QStringLiteral("Changed"), QString(), solid(Qt::red), false);
    popup.show();
    QApplication::processEvents();
    const QList<AgentListItemWidget *> rows = popup.findChildren<AgentListItemWidget *>();
    QCOMPARE(rows.size(), 2); // the row and the add entry
    // There are exactly two rows, so if the first is not a1 the last must be; the order in which
    // findChildren() returns them does not matter.
    AgentListItemWidget *row = rows.first()->agentId() == QLatin1String("a1") ? rows.first() : rows.last();
    QCOMPARE(row->agentName(), QStringLiteral("First"));
    QVERIFY(row->isDeletable());
    popup.removeAgent(QStringLiteral("nobody"));
    popup.updateAgentAvatar(QStringLiteral("nobody"), solid(Qt::red));
    // 156 is the height for one row, so the unknown ids neither removed nor added anything.
    QCOMPARE(popup.size(), QSize(396, 156));
    popup.removeAgent(QStringLiteral("a1"));
    QCOMPARE(popup.size(), QSize(396, 112));
}

void TestAgentList::popupPictureMeansNoRequest()
{
    LocalHttpServer server;
    QVERIFY(server.listen());
    QTemporaryDir root;
    KivBaseUtils::setServer2path(root.path());
    AgentListPopup popup;
    const QString address = server.baseUrl().toString() + QStringLiteral("/agent.png");
    // This agent has both an address and a picture, and the picture wins. The next one has
    // neither, so there is nothing to ask for.
    popup.addAgent(QStringLiteral("a1"), QStringLiteral("Tutor"), address, solid(Qt::red), true);
    popup.addAgent(QStringLiteral("a2"), QStringLiteral("Coach"), QString(), QPixmap(), true);
    // Runs the event loop long enough for a request that had been started to reach the local
    // server and be logged.
    QTest::qWait(100);
    QVERIFY(server.requests().isEmpty());
}

void TestAgentList::popupAddEntryStaysOpen()
{
    AgentListPopup popup;
    popup.showAt(QPoint(10, 10));
    QSignalSpy add(&popup, &AgentListPopup::addAgentRequested);
    QSignalSpy selected(&popup, &AgentListPopup::agentSelected);
    AgentListItemWidget *entry = nullptr;
    for (AgentListItemWidget *row : popup.findChildren<AgentListItemWidget *>()) {
        // Found by its flag, not by its id. The entry exists although no agent was added.
        if (row->isAddEntry())
            entry = row;
    }
    QVERIFY(entry);
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(60, 20));
    QCOMPARE(add.count(), 1);
    QCOMPARE(selected.count(), 0);
    QVERIFY(popup.isVisible());
}

void TestAgentList::popupPickEmitsThenHides()
{
    AgentListPopup popup;
    popup.addAgent(QStringLiteral("a1"), QStringLiteral("Tutor"), QString(), QPixmap(), true);
    popup.showAt(QPoint(10, 10));
    bool visibleAtSignal = false;
    // The lambda runs during the emit, so it records whether the popup is still open at that
    // moment. It must be, and only afterwards does the popup hide; the delete dialog does it the
    // other way round.
    connect(&popup, &AgentListPopup::agentSelected, this, [&] { visibleAtSignal = popup.isVisible(); });
    QSignalSpy selected(&popup, &AgentListPopup::agentSelected);
    AgentListItemWidget *row = nullptr;
    for (AgentListItemWidget *candidate : popup.findChildren<AgentListItemWidget *>()) {
        if (candidate->agentId() == QLatin1String("a1"))
            row = candidate;
    }
    QVERIFY(row);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(60, 20));
    QCOMPARE(selected.count(), 1);
    QVERIFY(visibleAtSignal);
    QVERIFY(!popup.isVisible());
}

void TestAgentList::popupPulledInsideNearEdge()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    AgentListPopup popup;
    // Only 10 pixels remain to the right and below, far fewer than the popup needs, so it has to
    // move left and up.
    popup.showAt(area.bottomRight() - QPoint(10, 10));
    // QRect::right() is the last column inside, not one past it. In an area 1920 wide from 0 it is
    // 1919, so a popup 396 wide starts at 1523 and leaves that last column free.
    QCOMPARE(popup.pos(), QPoint(area.right() - popup.width(), area.bottom() - popup.height()));
    QCOMPARE(clampedIntoArea(QPoint(-50, -50), QSize(100, 100), area), area.topLeft());
    // Larger than the area: the top-left edges win.
    QCOMPARE(clampedIntoArea(QPoint(10, 10), area.size() * 2, area), area.topLeft());
}

void TestAgentList::dialogButtonsHideThenEmitOnce_data()
{
    // The number is an index into the list of button texts in the test: 0 is the button without
    // text, 1 cancel and 2 delete.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("close") << 0 << false;
    QTest::newRow("cancel") << 1 << false;
    QTest::newRow("delete") << 2 << true;
}

void TestAgentList::dialogButtonsHideThenEmitOnce()
{
    QFETCH(int, button);
    QFETCH(bool, confirms);
    DeleteAgentConfirmDialog dialog;
    dialog.showCentered(nullptr);
    QCOMPARE(dialog.size(), QSize(504, 298));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QSignalSpy confirmed(&dialog, &DeleteAgentConfirmDialog::confirmed);
    QSignalSpy cancelled(&dialog, &DeleteAgentConfirmDialog::cancelled);
    bool hiddenAtSignal = false;
    // One check serves both signals, since a click emits just one of them. The dialog must already
    // be hidden when the receiver runs.
    const auto check = [&] { hiddenAtSignal = !dialog.isVisible(); };
    connect(&dialog, &DeleteAgentConfirmDialog::confirmed, this, check);
    connect(&dialog, &DeleteAgentConfirmDialog::cancelled, this, check);
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    // No catalogue is installed here, so the translated texts fall back to their ids.
    const QStringList texts = { QString(), QStringLiteral("ID_Cancel"), QStringLiteral("ID_Delete") };
    QPushButton *target = nullptr;
    for (QPushButton *candidate : buttons) {
        if (candidate->text() == texts.at(button))
            target = candidate;
    }
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(confirmed.count(), confirms ? 1 : 0);
    // The close button counts as a cancel, so two of the three rows expect cancelled.
    QCOMPARE(cancelled.count(), confirms ? 0 : 1);
    QVERIFY(hiddenAtSignal);
}

void TestAgentList::dialogSystemCloseEmitsNothing()
{
    DeleteAgentConfirmDialog dialog;
    dialog.showCentered(nullptr);
    QSignalSpy confirmed(&dialog, &DeleteAgentConfirmDialog::confirmed);
    QSignalSpy cancelled(&dialog, &DeleteAgentConfirmDialog::cancelled);
    // Closing the window this way hides it without a signal, unlike the dialog's own close button,
    // which emits cancelled. A host that waits for an answer gets none.
    dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(confirmed.count() + cancelled.count(), 0);
}

void TestAgentList::dialogCentresOnPrimaryScreen()
{
    DeleteAgentConfirmDialog dialog;
    dialog.showCentered(nullptr);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // For an area of 1920 x 1040 from the origin, center() is (959, 519), so the dialog starts at
    // (959 - 252, 519 - 149) = (707, 370).
    QCOMPARE(dialog.pos(), QPoint(centre.x() - 504 / 2, centre.y() - 298 / 2));

    QWidget owner;
    // Half of the owner hangs over the right edge, putting its centre one column short of that
    // edge. A dialog 504 wide centred there would reach about 250 pixels outside.
    owner.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().right() - 100, 40, 200, 100);
    owner.show();
    dialog.showCentered(&owner);
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog.geometry().topLeft()));
    // Pulled in to start at the area's last column minus its width.
    QCOMPARE(dialog.x(), QGuiApplication::primaryScreen()->availableGeometry().right() - dialog.width());
}

void TestAgentList::dialogLongTextWidensButton()
{
    // A host catalogue with a short and a long answer.
    class Catalogue : public QTranslator
    {
    public:
        // A translator with nothing loaded reports itself as empty, and installTranslator() then
        // returns false; this one answers from code instead.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *id, const char *, int) const override
        {
            if (qstrcmp(id, "ID_Cancel") == 0)
                return QStringLiteral("No");
            if (qstrcmp(id, "ID_Delete") == 0)
                return QStringLiteral("Delete this agent for good");
            // A null string means no translation, so other ids fall back as if this catalogue were
            // not there.
            return QString();
        }
    } catalogue;
    QCoreApplication::installTranslator(&catalogue);
    DeleteAgentConfirmDialog dialog;
    // The catalogue is in place only while the dialog is constructed, so the texts and widths
    // checked below must have been settled by then.
    QCoreApplication::removeTranslator(&catalogue);
    QFont font;
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    // A button is at least as wide as its text plus 32, and never below 80. The font must match
    // the button's, or the measured width would differ.
    const int longWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Delete this agent for good")) + 32;
    // Guards the test itself: with a text narrower than this, the minimum of 80 would hide whether
    // the button grows at all.
    QVERIFY(longWidth > 80);
    QMap<QString, int> widths;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        widths.insert(button->text(), button->minimumWidth());
    QCOMPARE(widths.value(QStringLiteral("No")), 80);
    QCOMPARE(widths.value(QStringLiteral("Delete this agent for good")), longWidth);
}

QTEST_MAIN(TestAgentList)
#include "tst_agentlist.moc"
