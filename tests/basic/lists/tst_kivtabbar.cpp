/*
 * Tests a scrolling tab strip, KivTabBar, and KivTabWidget, which pairs such a strip with a stack
 * of pages. Tests change the strip through its public calls or clicks, then compare the current
 * index, the signals counted by a spy and the "Checked" property of the tabs, which have to agree.
 * Spies are mostly created after the strip is filled, because adding the first tab already emits a
 * change. Tests that depend on geometry show the strip and call settle() first, since scroll range
 * and side buttons influence each other.
 */
#include "basic/lists/KivTabBar.h"
#include "basic/lists/KivTabBarPannel_p.h"
#include "basic/lists/KivTabWidget.h"

#include "MessageCapture.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Returns the tabs from left to right, so a position in the result can be compared with the
// strip's index. Hidden tabs are dropped: removal deletes later, and a removed tab may still be a
// child until then. isHidden() is used instead of !isVisible() because in a strip that was never
// shown no tab is visible, though none is hidden.
QList<KivTabBarPannel *> tabsOf(const KivTabBar &bar)
{
    QList<KivTabBarPannel *> tabs = bar.findChildren<KivTabBarPannel *>();
    // Children come back in creation order, which is the display order here.
    tabs.erase(std::remove_if(tabs.begin(), tabs.end(), [](KivTabBarPannel *t) { return t->isHidden(); }), tabs.end());
    return tabs;
}

// "Checked" is also what style sheets select on, as in [Checked="true"]. A tab on which it was
// never set counts as unchecked.
bool checkedProperty(const QWidget *tab)
{
    return tab->property("Checked").toBool();
}

QScrollBar *scrollBarOf(const KivTabBar &bar)
{
    // Relies on the strip holding a scroll area; the result is dereferenced without a test.
    return bar.findChild<QScrollArea *>()->horizontalScrollBar();
}

QToolButton *button(const KivTabBar &bar, const char *name)
{
    return bar.findChild<QToolButton *>(QLatin1String(name));
}

// Lets layouts, scroll ranges and the side buttons catch up with each other.
void settle()
{
    // One pass is not enough: a layout changes the scroll range, that shows or hides a side
    // button, and the button posts another layout request. The number of rounds is fixed so that
    // the helper cannot loop forever.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Labels differ by their number. In an empty strip the first tab added also becomes current and
// emits the change signal, so callers that count signals create their spy afterwards.
void fillBar(KivTabBar &bar, int count)
{
    for (int i = 0; i < count; ++i)
        bar.addPannel(QStringLiteral("Lesson number %1").arg(i), 14);
}

// Twelve tabs in a 300-pixel strip, shown and laid out.
bool showOverflowing(KivTabBar &bar)
{
    bar.resize(300, 20);
    fillBar(bar, 12);
    bar.show();
    // The result is returned rather than checked here, because QVERIFY leaves the function with a
    // bare return and so cannot be used in one that returns bool.
    const bool exposed = QTest::qWaitForWindowExposed(&bar);
    settle();
    return exposed;
}

} // namespace

// Each slot is one test with its own strip; the class keeps no state between them.
class TestKivTabBar : public QObject
{
    Q_OBJECT

private slots:
    void firstTabBecomesCurrent();
    void sameIndexEmitsNothing();
    void minusOneUnchecksAll();
    void outOfRangeIndexIsRefused();
    void removingCurrentFirstSelectsNewFirst();
    void removingOnlyTabEmitsMinusOne();
    void removingTabBeforeCurrentKeepsSelection();
    void removeByText();
    void removeByIndexOutsideChangesNothing();
    void setPannelText_data();
    void setPannelText();
    void clickSelectsTab();
    void checkedLookFollowsAncestorSheet();
    void buttonsFollowScrolling();
    void sideButtonsStepTheBar();
    void selectingFarTabCentresIt();
    void propertiesReachLayouts();
    void barPaintsItsSheetBackground();
    void tabWidgetShowsPages();
    void tabWidgetClearThenAdd();
};

void TestKivTabBar::firstTabBecomesCurrent()
{
    KivTabBar bar;
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    bar.addPannel(QStringLiteral("Chat"), 14);
    // The spy is already listening when the first tab arrives, so the automatic selection of index
    // 0 shows up as one signal. The two tabs added later must neither emit nor move the selection.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(bar.getCurrentSelectedIndex(), 0);
    KivTabBarPannel *first = tabsOf(bar).at(0);
    QVERIFY(checkedProperty(first));
    // The selected tab is set in Medium and the others in Normal weight, so selection affects the
    // font as well as the property.
    QCOMPARE(first->font().weight(), int(QFont::Medium));
    QCOMPARE(first->font().pixelSize(), 14);
    // Style sheets address tabs as #tab, which matches the object name; renaming it would cut them
    // off from those rules.
    QCOMPARE(first->objectName(), QStringLiteral("tab"));

    bar.addPannel(QStringLiteral("Files"), 14);
    bar.addPannel(QStringLiteral("Members"), 14);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bar.getCurrentSelectedIndex(), 0);
    QVERIFY(!checkedProperty(tabsOf(bar).at(1)));
    QCOMPARE(tabsOf(bar).at(1)->font().weight(), int(QFont::Normal));
}

void TestKivTabBar::sameIndexEmitsNothing()
{
    KivTabBar bar;
    fillBar(bar, 3);
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    // Filling has already made 0 current, so this is no change and must stay silent.
    bar.setCurrentSelectedIndex(0);
    QCOMPARE(spy.count(), 0);
    bar.setCurrentSelectedIndex(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QVERIFY(checkedProperty(tabsOf(bar).at(2)));
    QVERIFY(!checkedProperty(tabsOf(bar).at(0)));
}

void TestKivTabBar::minusOneUnchecksAll()
{
    KivTabBar bar;
    fillBar(bar, 3);
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    // -1 is the valid value for "no tab": it is accepted and emitted like any other change, unlike
    // -2, which is refused.
    bar.setCurrentSelectedIndex(-1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(bar.getCurrentSelectedIndex(), -1);
    for (KivTabBarPannel *tab : tabsOf(bar))
        QVERIFY(!checkedProperty(tab));
}

void TestKivTabBar::outOfRangeIndexIsRefused()
{
    KivTabBar bar;
    fillBar(bar, 2);
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    MessageCapture capture;
    // With two tabs, 2 is the first index past the end and -2 the first below the permitted -1.
    // Both are logged with index and count, and the selection stays at 0.
    bar.setCurrentSelectedIndex(2);
    bar.setCurrentSelectedIndex(-2);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(bar.getCurrentSelectedIndex(), 0);
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("[KivTabBar] invalid_index index=2 count=2")));
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("[KivTabBar] invalid_index index=-2 count=2")));
}

void TestKivTabBar::removingCurrentFirstSelectsNewFirst()
{
    KivTabBar bar;
    fillBar(bar, 3);
    // Taken before the removal, so the later checks prove that this very tab moved up and became
    // selected.
    KivTabBarPannel *second = tabsOf(bar).at(1);
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    bar.removePannel(0);
    // The index is 0 before and after, but it now names another tab, so listeners must still be
    // told.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(bar.getCurrentSelectedIndex(), 0);
    QVERIFY(checkedProperty(second));
    QCOMPARE(second->font().weight(), int(QFont::Medium));
}

void TestKivTabBar::removingOnlyTabEmitsMinusOne()
{
    KivTabBar bar;
    bar.addPannel(QStringLiteral("Only"), 12);
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    // QPointer becomes null when the tab is destroyed, which is how the deletion is observed at
    // the end.
    QPointer<KivTabBarPannel> tab = tabsOf(bar).at(0);
    bar.removePannel(tab.data());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(bar.getCurrentSelectedIndex(), -1);
    // The tab is deleted through a posted DeferredDelete event, and no event loop runs here to
    // deliver it, so it is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tab.isNull());
}

// Regression: the index used to keep its number and then named the tab after
// the selected one (or no tab at all when the selected one was last).
void TestKivTabBar::removingTabBeforeCurrentKeepsSelection()
{
    KivTabBar bar;
    fillBar(bar, 3);
    bar.setCurrentSelectedIndex(2);
    KivTabBarPannel *last = tabsOf(bar).at(2);
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    // The selected tab slides from index 2 to 1. The same tab stays selected, so no signal is due
    // although its number changed.
    bar.removePannel(0);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(bar.getCurrentSelectedIndex(), 1);
    QVERIFY(checkedProperty(last));
    // Index 1 is now both the selected tab and the last of two. Removing it leaves only index 0,
    // which becomes current, and this time the signal is due.
    bar.removePannel(1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bar.getCurrentSelectedIndex(), 0);
}

void TestKivTabBar::removeByText()
{
    KivTabBar bar;
    bar.addPannel(QStringLiteral("Same"), 12);
    bar.addPannel(QStringLiteral("Other"), 12);
    bar.addPannel(QStringLiteral("Same"), 12);
    const QList<KivTabBarPannel *> before = tabsOf(bar);
    bar.removePannel(QStringLiteral("Missing"));
    QCOMPARE(tabsOf(bar), before);
    // Only the first match goes: Same, Other, Same becomes Other, Same. Tabs are compared by
    // pointer because the text could not tell which of the two equal ones was left.
    bar.removePannel(QStringLiteral("Same"));
    const QList<KivTabBarPannel *> after = tabsOf(bar);
    QCOMPARE(after.size(), 2);
    QCOMPARE(after.at(0), before.at(1));
    QCOMPARE(after.at(1), before.at(2));
}

void TestKivTabBar::removeByIndexOutsideChangesNothing()
{
    KivTabBar bar;
    fillBar(bar, 2);
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    bar.removePannel(2);
    bar.removePannel(-1);
    // The cast names the overload that takes a tab; the calls above use the one that takes an
    // index. All three must leave the two tabs and the selection alone.
    bar.removePannel(static_cast<KivTabBarPannel *>(nullptr));
    QCOMPARE(tabsOf(bar).size(), 2);
    QCOMPARE(spy.count(), 0);
}

void TestKivTabBar::setPannelText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("changes");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 2 << true;
    // With three tabs, 3 is one past the last, and it must be refused whatever the layout holds at
    // that place.
    QTest::newRow("stretch") << 3 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("far out") << 10 << false;
}

void TestKivTabBar::setPannelText()
{
    QFETCH(int, index);
    QFETCH(bool, changes);
    KivTabBar bar;
    fillBar(bar, 3);
    QStringList before;
    for (KivTabBarPannel *tab : tabsOf(bar))
        before << tab->text();
    bar.setPannelText(index, QStringLiteral("Renamed"));
    // Built from the old texts with at most one replaced, so the comparison also shows that no
    // other tab was touched. The index is used only when the row says it is valid, as -1 or 10
    // would reach outside the list.
    QStringList expected = before;
    if (changes)
        expected[index] = QStringLiteral("Renamed");
    QStringList after;
    for (KivTabBarPannel *tab : tabsOf(bar))
        after << tab->text();
    QCOMPARE(after, expected);
}

void TestKivTabBar::clickSelectsTab()
{
    KivTabBar bar;
    fillBar(bar, 3);
    bar.resize(600, 20);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &KivTabBar::currentSelectedChanged);
    // The click goes to the centre of the tab, which is only meaningful once the strip has been
    // shown and laid out.
    QTest::mouseClick(tabsOf(bar).at(1), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QVERIFY(checkedProperty(tabsOf(bar).at(1)));
    QTest::mouseClick(tabsOf(bar).at(1), Qt::RightButton);
    QCOMPARE(spy.count(), 1);
}

void TestKivTabBar::checkedLookFollowsAncestorSheet()
{
    QWidget host;
    // The sheet sits on the host, not on the strip. Qt does not evaluate a property selector again
    // just because the property changed; the tab has to be polished again, and without that the
    // colours would stay as they were after the index changes.
    host.setStyleSheet(QStringLiteral("#tab{color:#0000FF;} #tab[Checked=\"true\"]{color:#FF0000;}"));
    auto *bar = new KivTabBar(&host);
    fillBar(*bar, 2);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(tabsOf(*bar).at(0)->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(tabsOf(*bar).at(1)->palette().color(QPalette::WindowText), QColor(Qt::blue));
    bar->setCurrentSelectedIndex(1);
    QCOMPARE(tabsOf(*bar).at(0)->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(tabsOf(*bar).at(1)->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void TestKivTabBar::buttonsFollowScrolling()
{
    KivTabBar bar;
    bar.resize(400, 20);
    bar.addPannel(QStringLiteral("One"), 14);
    bar.addPannel(QStringLiteral("Two"), 14);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    settle();
    QVERIFY(button(bar, "leftButton")->isHidden());
    QVERIFY(button(bar, "rightButton")->isHidden());

    // Twelve more tabs join the two already there, which is more than 400 pixels can hold. At
    // scroll value 0 there is nothing to the left, so only the right button shows.
    fillBar(bar, 12);
    settle();
    QScrollBar *scroll = scrollBarOf(bar);
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), 0);
    QVERIFY(button(bar, "leftButton")->isHidden());
    QVERIFY(!button(bar, "rightButton")->isHidden());

    // Showing the left button narrows the strip and so lengthens the range;
    // scrolling on to the end again settles it.
    for (int i = 0; i < 3 && scroll->value() != scroll->maximum(); ++i) {
        scroll->setValue(scroll->maximum());
        settle();
    }
    QCOMPARE(scroll->value(), scroll->maximum());
    QVERIFY(!button(bar, "leftButton")->isHidden());
    QVERIFY(button(bar, "rightButton")->isHidden());

    // Halfway there is content on both sides, so both buttons show.
    scroll->setValue(scroll->maximum() / 2);
    QVERIFY(!button(bar, "leftButton")->isHidden());
    QVERIFY(!button(bar, "rightButton")->isHidden());

    // Back to fitting: nothing left to scroll, so neither button shows.
    bar.clear();
    // The scroll bar fetched earlier is read again below, so clear() must remove the tabs but keep
    // the scroll area.
    bar.addPannel(QStringLiteral("One"), 14);
    settle();
    QCOMPARE(scroll->maximum(), 0);
    QVERIFY(button(bar, "leftButton")->isHidden());
    QVERIFY(button(bar, "rightButton")->isHidden());
}

void TestKivTabBar::sideButtonsStepTheBar()
{
    KivTabBar bar;
    QVERIFY(showOverflowing(bar));
    QScrollBar *scroll = scrollBarOf(bar);
    const int step = scroll->singleStep();
    // With a step of 0 the comparisons below would pass even if the buttons did nothing.
    QVERIFY(step > 0);
    QTest::mouseClick(button(bar, "rightButton"), Qt::LeftButton);
    QCOMPARE(scroll->value(), step);
    QTest::mouseClick(button(bar, "rightButton"), Qt::LeftButton);
    QCOMPARE(scroll->value(), 2 * step);
    QTest::mouseClick(button(bar, "leftButton"), Qt::LeftButton);
    QCOMPARE(scroll->value(), step);
    QTest::mouseClick(button(bar, "leftButton"), Qt::LeftButton);
    QCOMPARE(scroll->value(), 0);

    // One pixel short of the end, a step has to stop at the maximum.
    scroll->setValue(scroll->maximum() - 1);
    QTest::mouseClick(button(bar, "rightButton"), Qt::LeftButton);
    QCOMPARE(scroll->value(), scroll->maximum());
}

void TestKivTabBar::selectingFarTabCentresIt()
{
    KivTabBar bar;
    QVERIFY(showOverflowing(bar));
    QScrollBar *scroll = scrollBarOf(bar);
    auto *area = bar.findChild<QScrollArea *>();

    // Geometry and range are read before the selection changes, because scrolling brings up the
    // left button and that alters both.
    const QRect tab = tabsOf(bar).at(6)->geometry();
    const int contentWidth = area->widget()->width();
    // The left edge the visible part needs for the tab to be centred. For a tab at 700, 100 wide,
    // in an area of 300: 700 - (300 - 100) / 2 = 600.
    const int x = tab.x() - (area->width() - tab.width()) / 2;
    // Scales that edge to the scroll bar's full length, which is maximum plus page step. With a
    // content of 1300, a maximum of 1000 and a page of 300, 600 / 1300 * 1300 stays 600. The cast
    // to double matters: integer division would give 0 for any edge inside the content.
    const int expected = int(double(x) / contentWidth * (scroll->maximum() + scroll->pageStep()));
    const int maximum = scroll->maximum();
    bar.setCurrentSelectedIndex(6);
    QCOMPARE(scroll->value(), qBound(0, expected, maximum));
    settle();
    // The tab's middle sits in the middle of the visible strip (give or take
    // the side button that shows once the strip has moved).
    QVERIFY(qAbs(tab.center().x() - scroll->value() - area->width() / 2) <= 14);

    // The last and the first tab cannot be centred, as there is no content beyond them, so the
    // scroll value is held at the maximum and at 0.
    bar.setCurrentSelectedIndex(11);
    QCOMPARE(scroll->value(), scroll->maximum());
    bar.setCurrentSelectedIndex(0);
    QCOMPARE(scroll->value(), 0);
}

void TestKivTabBar::propertiesReachLayouts()
{
    KivTabBar bar;
    bar.setProperty("spacing", 6);
    QCOMPARE(bar.property("spacing").toInt(), 6);
    bar.setProperty("topMargin", 1);
    // The spelling is part of the interface: setProperty() with a name the class does not declare
    // merely adds a dynamic property.
    bar.setProperty("buttomMargin", 2);
    bar.setProperty("leftMargin", 3);
    bar.setProperty("rightMargin", 4);
    QCOMPARE(bar.property("buttomMargin").toInt(), 2);
    // QMargins takes left, top, right, bottom. Margins belong to the strip's own layout, while
    // spacing goes to the layout inside the scroll area, where the tabs are.
    QCOMPARE(bar.layout()->contentsMargins(), QMargins(3, 1, 4, 2));
    auto *area = bar.findChild<QScrollArea *>();
    QCOMPARE(area->widget()->layout()->spacing(), 6);
}

void TestKivTabBar::barPaintsItsSheetBackground()
{
    KivTabBar bar;
    // A plain QWidget subclass does not draw a style sheet background unless it paints it itself
    // or sets WA_StyledBackground. The margins of 6 leave a part uncovered by children, and the
    // pixel at (2, 2) lies in it.
    bar.setStyleSheet(QStringLiteral("KivTabBar{background:#00FF00;}"));
    bar.setProperty("topMargin", 6);
    bar.setProperty("leftMargin", 6);
    bar.addPannel(QStringLiteral("One"), 12);
    bar.resize(200, 20);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QImage image = bar.grab().toImage();
    QCOMPARE(image.pixelColor(2, 2), QColor(0, 255, 0));
    // The content strip inside the margins is the white named style.
    QCOMPARE(image.pixelColor(190, 15), QColor(Qt::white));
}

void TestKivTabBar::tabWidgetShowsPages()
{
    KivTabWidget widget;
    QSignalSpy spy(&widget, &KivTabWidget::currentSelectedChanged);
    auto *first = new QWidget;
    auto *second = new QWidget;
    widget.addTab(QStringLiteral("Chat"), first, 14);
    widget.addTab(QStringLiteral("Files"), second, 14);
    QCOMPARE(widget.getCount(), 2);
    QCOMPARE(spy.count(), 1);
    // Equal minimum and maximum mean a fixed height, 24 for tabs with a 14-pixel font.
    QCOMPARE(widget.getTabBar()->minimumHeight(), 24);
    QCOMPARE(widget.getTabBar()->maximumHeight(), 24);
    auto *stack = widget.findChild<QStackedWidget *>();
    QCOMPARE(stack->currentWidget(), first);
    // One call has to move the tab strip and the page stack together and emit once; the spy's
    // first entry came from adding the first tab.
    widget.setCurrentSelected(1);
    QCOMPARE(stack->currentWidget(), second);
    QCOMPARE(widget.getCurrentSelected(), 1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    widget.setTabText(1, QStringLiteral("Documents"));
    QCOMPARE(tabsOf(*widget.getTabBar()).at(1)->text(), QStringLiteral("Documents"));
}

void TestKivTabBar::tabWidgetClearThenAdd()
{
    KivTabWidget widget;
    // Lets the test see that clear() destroys the page as well as its tab. The deletion is
    // deferred, hence the posted events sent below.
    QPointer<QWidget> old = new QWidget;
    widget.addTab(QStringLiteral("Old"), old, 14);
    widget.addTab(QStringLiteral("Older"), new QWidget, 14);
    widget.setCurrentSelected(1);
    widget.clear();
    QCOMPARE(widget.getCount(), 0);
    QCOMPARE(widget.getCurrentSelected(), -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    auto *page = new QWidget;
    widget.addTab(QStringLiteral("New"), page, 14);
    // The selection was 1 before clear(). It must have been reset to -1, or the first new tab
    // would not become current with its page on top.
    QCOMPARE(widget.getCurrentSelected(), 0);
    QVERIFY(checkedProperty(tabsOf(*widget.getTabBar()).at(0)));
    QCOMPARE(widget.findChild<QStackedWidget *>()->currentWidget(), page);
}

QTEST_MAIN(TestKivTabBar)
#include "tst_kivtabbar.moc"
