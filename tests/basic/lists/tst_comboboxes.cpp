/*
 * Tests two combo boxes that bring their own drop-down: StyledComboBox, which opens a list view
 * held as its direct child, and KivSwitchComboBox, which puts a box between two step buttons and
 * opens a ShadowWidget panel. A typical test fills a box, shows it, waits for exposure, opens the
 * drop-down with showPopup() and then measures or clicks what came up. The helpers find inner
 * widgets by type or object name, so the parent chain and those names must stay as they are. Where
 * rows carry a fixed size hint, expected sizes are exact numbers, such as 30 rows of 20 pixels
 * giving 600.
 */
#include "basic/lists/KivSwitchComboBox.h"
#include "basic/lists/KivSwitchComboBox_p.h"
#include "basic/lists/StyledComboBox.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QWindow>
#include <QtTest>

namespace {

// Items with a size hint of the given height, as the host fills them.
void fill(QComboBox *box, int count, int rowHeight)
{
    for (int i = 0; i < count; ++i) {
        box->addItem(QStringLiteral("Item %1").arg(i));
        // The row has to exist before data can be set on it, so this follows addItem(). The view
        // takes the row height from this hint, which makes list heights independent of the
        // platform font.
        box->setItemData(i, QSize(80, rowHeight), Qt::SizeHintRole);
    }
}

QListView *styledList(const StyledComboBox &box)
{
    // Only direct children are searched, because QComboBox's stock pop-up keeps a list view of its
    // own deeper down, inside a container, and a recursive search could return that one.
    return box.findChild<QListView *>(QString(), Qt::FindDirectChildrenOnly);
}

// The overrides are protected; Qt's public entry reaches them.
QComboBox *asBox(StyledComboBox &box)
{
    return &box;
}

ShadowWidget *panelOf(const KivSwitchComboBox &chooser)
{
    // The search is recursive and goes by parentage, not visibility, so it finds the panel before
    // it is first opened and after it has closed.
    return chooser.findChild<ShadowWidget *>();
}

void clickButton(const KivSwitchComboBox &chooser, const char *name)
{
    // The name must equal the button's object name; for any other, findChild() returns null and
    // there is nothing to click. With no position given, the click lands in the button's centre.
    QTest::mouseClick(chooser.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has no fields: each test builds its own widgets, so tests can
// be added or reordered freely.
class TestComboBoxes : public QObject
{
    Q_OBJECT

private slots:
    void styledEmptyOpensNothing();
    void styledListCoversEveryRow();
    void styledChoiceReachesBox();
    void styledHidePopupClosesList();
    void styledListFollowsNewModel();
    void switchButtonsWrap_data();
    void switchButtonsWrap();
    void switchEmptyButtonsDoNothing();
    void panelSizedByVisibleRows();
    void rowsWithoutSizeHintStillGetHeight();
    void panelPaintsBodyAndLeavesShadowBands();
    void popupPropertyFollowsPanel();
    void pressSoonAfterCloseOnlyCloses();
    void choosingInPanelSetsIndexAndCloses();
    void boxTakesChooserHeight();
};

// With no items there is nothing to choose, so the request to open is ignored. The list must still
// exist as a child, since it is dereferenced here.
void TestComboBoxes::styledEmptyOpensNothing()
{
    StyledComboBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    asBox(box)->showPopup();
    QVERIFY(!styledList(box)->isVisible());
}

void TestComboBoxes::styledListCoversEveryRow()
{
    StyledComboBox box;
    fill(&box, 30, 20);
    box.resize(160, 28);
    box.move(40, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    asBox(box)->showPopup();
    QListView *list = styledList(box);
    QVERIFY(list->isVisible());
    QVERIFY(list->isWindow());
    // 30 rows * 20 pixels = 600: the list is not limited by QComboBox's default of 10 visible
    // items, which would give 200. The width is that of the box.
    QCOMPARE(list->height(), 600);
    QCOMPARE(list->width(), 160);
    // QRect's bottom is the last row inside it, so for a box 28 high this point is at y = 27 and
    // the list is expected 27 + 6 = 33 pixels below the box's top edge.
    const QPoint bottomLeft = box.mapToGlobal(box.rect().bottomLeft());
    // Where the window was put, before the platform adds a frame around it.
    QCOMPARE(list->windowHandle()->framePosition(), bottomLeft + QPoint(0, 6));
    QCOMPARE(list->model(), box.model());
    // Every row is in view: no scrolling is needed.
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
}

// Regression: a click in the list used to change only the list's own selection.
void TestComboBoxes::styledChoiceReachesBox()
{
    StyledComboBox box;
    fill(&box, 5, 20);
    box.resize(160, 28);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // QOverload picks the int form of the signal. activated reports a choice made by the user,
    // which setCurrentIndex() alone does not emit, so it shows that the click was handled as a
    // real choice.
    QSignalSpy activated(&box, QOverload<int>::of(&QComboBox::activated));
    asBox(box)->showPopup();
    QListView *list = styledList(box);
    // The list is a window of its own, so it needs its own wait; the row rectangle and the click
    // rely on it being laid out.
    QVERIFY(QTest::qWaitForWindowExposed(list));
    // visualRect() answers in viewport coordinates, hence the click on the viewport below. An
    // index of the box's model is valid here because the list shows that same model.
    const QRect row = list->visualRect(box.model()->index(3, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(box.currentIndex(), 3);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), 3);
    QVERIFY(!list->isVisible());
}

void TestComboBoxes::styledHidePopupClosesList()
{
    StyledComboBox box;
    fill(&box, 3, 20);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    asBox(box)->showPopup();
    QVERIFY(styledList(box)->isVisible());
    asBox(box)->hidePopup();
    QVERIFY(!styledList(box)->isVisible());
}

void TestComboBoxes::styledListFollowsNewModel()
{
    StyledComboBox box;
    fill(&box, 2, 20);
    QStandardItemModel other;
    for (int i = 0; i < 4; ++i) {
        // appendRow() hands the item to the model, which deletes it.
        auto *item = new QStandardItem(QStringLiteral("Other %1").arg(i));
        item->setSizeHint(QSize(80, 20));
        other.appendRow(item);
    }
    box.setModel(&other);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    asBox(box)->showPopup();
    QCOMPARE(styledList(box)->model(), &other);
    // Four rows of 20 give 80; the two items of the replaced model would give 40.
    QCOMPARE(styledList(box)->height(), 80);
    // Locals are destroyed in reverse order, so the model goes before the box. Closing first means
    // the list is not open when its rows vanish.
    asBox(box)->hidePopup();
}

void TestComboBoxes::switchButtonsWrap_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("expected");
    // With three items the valid indexes are 0 to 2: next from 2 goes to 0, and prev from 0 goes
    // to 2. The other two rows check a plain step each way.
    QTest::newRow("next from last wraps") << 2 << QByteArray("btnNext") << 0;
    QTest::newRow("prev from first wraps") << 0 << QByteArray("btnPrev") << 2;
    QTest::newRow("next steps") << 0 << QByteArray("btnNext") << 1;
    QTest::newRow("prev steps") << 2 << QByteArray("btnPrev") << 1;
}

void TestComboBoxes::switchButtonsWrap()
{
    QFETCH(int, start);
    QFETCH(QByteArray, button);
    QFETCH(int, expected);
    KivSwitchComboBox chooser;
    chooser.comboBox()->addItems({ QStringLiteral("0.5x"), QStringLiteral("1x"), QStringLiteral("2x") });
    // Adding items to an empty box already selects index 0, so this changes something only for the
    // rows that start at 2.
    chooser.comboBox()->setCurrentIndex(start);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    clickButton(chooser, button.constData());
    QCOMPARE(chooser.comboBox()->currentIndex(), expected);
}

void TestComboBoxes::switchEmptyButtonsDoNothing()
{
    KivSwitchComboBox chooser;
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy spy(chooser.comboBox(), QOverload<int>::of(&QComboBox::currentIndexChanged));
    // Capturing starts after the window is up, so only messages caused by the two clicks are
    // counted. Each click on the empty box logs once, leaves the index at -1 and emits no change.
    MessageCapture capture;
    clickButton(chooser, "btnNext");
    clickButton(chooser, "btnPrev");
    QCOMPARE(spy.count(), 0);
    QCOMPARE(chooser.comboBox()->currentIndex(), -1);
    QCOMPARE(capture.messages(QtDebugMsg).count(QStringLiteral("invalid index")), 2);
}

void TestComboBoxes::panelSizedByVisibleRows()
{
    KivSwitchComboBox chooser;
    fill(chooser.comboBox(), 15, 30);
    chooser.resize(200, 32);
    chooser.move(50, 60);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    chooser.comboBox()->showPopup();
    ShadowWidget *panel = panelOf(chooser);
    QVERIFY(panel->isVisible());
    // Ten of the 15 rows are in view: 10 * 30 + 1 = 301. The panel adds 10 pixels below, giving
    // 311, and 10 on either side, giving the extra 20 in width.
    QCOMPARE(chooser.comboBox()->view()->height(), 301);
    // As wide as the whole chooser, buttons included, plus the shadow bands.
    QCOMPARE(panel->size(), QSize(chooser.width() + 20, 311));
    // The painted body starts at the chooser's left edge, one box height down.
    QCOMPARE(panel->frameGeometry().topLeft(), chooser.mapToGlobal(QPoint(-10, 32)));
    QVERIFY(chooser.comboBox()->view()->isAncestorOf(chooser.comboBox()->view()->viewport()));
    QVERIFY(panel->isAncestorOf(chooser.comboBox()->view()));
    // Unlike the styled list, this one has rows out of view, so it must be able to scroll.
    QVERIFY(chooser.comboBox()->view()->verticalScrollBar()->maximum() > 0);
}

// Regression: rows without a size hint used to leave a list one pixel high.
void TestComboBoxes::rowsWithoutSizeHintStillGetHeight()
{
    KivSwitchComboBox chooser;
    chooser.comboBox()->addItems({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
    chooser.resize(200, 32);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    chooser.comboBox()->showPopup();
    QAbstractItemView *view = chooser.comboBox()->view();
    // Starts at 1 for the same extra pixel that makes ten rows of 30 come to 301.
    int expected = 1;
    for (int row = 0; row < 3; ++row)
        expected += view->sizeHintForRow(row);
    // Keeps the comparison below from passing on empty rows: with hints of 0 the sum would be just
    // 1.
    QVERIFY(expected > 3);
    QCOMPARE(view->height(), expected);
    chooser.comboBox()->hidePopup();
}

void TestComboBoxes::panelPaintsBodyAndLeavesShadowBands()
{
    ShadowWidget panel(nullptr, Qt::FramelessWindowHint);
    panel.setAttribute(Qt::WA_TranslucentBackground);
    panel.resize(120, 60);
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps render() from filling the image with the
    // palette's background, so pixels the panel does not paint stay transparent.
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(60, 20), QColor(0x3F, 0x3F, 0x3F));
    // In a 120 x 60 panel the body spans x 10 to 109 and y 0 to 49; this pixel and the next are
    // its opposite corners. The transparent samples lie in the left, right and bottom bands; there
    // is no band at the top.
    QCOMPARE(image.pixelColor(10, 0), QColor(0x3F, 0x3F, 0x3F));
    QCOMPARE(image.pixelColor(109, 49), QColor(0x3F, 0x3F, 0x3F));
    QCOMPARE(image.pixelColor(5, 20).alpha(), 0);
    QCOMPARE(image.pixelColor(115, 20).alpha(), 0);
    QCOMPARE(image.pixelColor(60, 55).alpha(), 0);
}

void TestComboBoxes::popupPropertyFollowsPanel()
{
    KivSwitchComboBox chooser;
    fill(chooser.comboBox(), 3, 24);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // toBool() also accepts a property that has never been set, while the later comparisons demand
    // a real bool.
    QVERIFY(!chooser.property("popup").toBool());
    chooser.comboBox()->showPopup();
    QCOMPARE(chooser.property("popup"), QVariant(true));
    chooser.comboBox()->hidePopup();
    QCOMPARE(chooser.property("popup"), QVariant(false));

    // Closed from outside as any pop-up window: the flag clears too.
    QVERIFY(KivTest::waitTimersFired(&chooser, InnerComboBox::kReopenGuardMs));
    // A request to open soon after a close is ignored for kReopenGuardMs, so the wait above must
    // come first.
    chooser.comboBox()->showPopup();
    QCOMPARE(chooser.property("popup"), QVariant(true));
    panelOf(chooser)->close();
    QCOMPARE(chooser.property("popup"), QVariant(false));
}

void TestComboBoxes::pressSoonAfterCloseOnlyCloses()
{
    KivSwitchComboBox chooser;
    fill(chooser.comboBox(), 3, 24);
    chooser.resize(200, 32);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // Fetched once and used through several openings: the panel is hidden and shown again, not
    // rebuilt.
    ShadowWidget *panel = panelOf(chooser);

    chooser.comboBox()->showPopup();
    QVERIFY(panel->isVisible());
    // A second request while open (keyboard toggle) closes.
    chooser.comboBox()->showPopup();
    QVERIFY(!panel->isVisible());
    // Within the guard the press that closed the panel does not reopen it.
    chooser.comboBox()->showPopup();
    QVERIFY(!panel->isVisible());
    QVERIFY(KivTest::waitTimersFired(&chooser, InnerComboBox::kReopenGuardMs));
    chooser.comboBox()->showPopup();
    QVERIFY(panel->isVisible());
    chooser.comboBox()->hidePopup();
}

void TestComboBoxes::choosingInPanelSetsIndexAndCloses()
{
    KivSwitchComboBox chooser;
    fill(chooser.comboBox(), 4, 24);
    chooser.resize(200, 32);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy activated(chooser.comboBox(), QOverload<int>::of(&QComboBox::activated));
    chooser.comboBox()->showPopup();
    QAbstractItemView *view = chooser.comboBox()->view();
    QVERIFY(QTest::qWaitForWindowExposed(panelOf(chooser)));
    const QRect row = view->visualRect(chooser.comboBox()->model()->index(2, 0));
    // The pointer reaches the row before the button goes down, as with a real mouse, so hover
    // handling in the view has run by the time of the click.
    QTest::mouseMove(view->viewport(), row.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(chooser.comboBox()->currentIndex(), 2);
    QCOMPARE(activated.count(), 1);
    QVERIFY(!panelOf(chooser)->isVisible());
    QCOMPARE(chooser.property("popup"), QVariant(false));
}

void TestComboBoxes::boxTakesChooserHeight()
{
    KivSwitchComboBox chooser;
    chooser.resize(180, 32);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QCOMPARE(chooser.comboBox()->height(), 32);
    chooser.resize(180, 40);
    // Delivers pending layout requests at once, so the new height can be read without running an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(chooser.comboBox()->height(), 40);
}

// Supplies main() with a QApplication. The moc include after it is needed because a Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(TestComboBoxes)
#include "tst_comboboxes.moc"
