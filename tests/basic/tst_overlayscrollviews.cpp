#include "basic/KivListWidget.h"
#include "basic/KivScrollArea.h"
#include "basic/KivTreeView.h"
#include "basic/KivTreeWidget.h"

#include "KivScrollbar.h"
#include "MessageCapture.h"

#include <QScroller>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int kRowHeight = 20;

// Makes every row of the view kRowHeight high, and row 1 none at all, and
// counts the rows it paints.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(100, zeroRow >= 0 && index.row() == zeroRow && !index.parent().isValid() ? 0 : kRowHeight);
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!index.parent().isValid())
            painted.insert(index.row());
        QStyledItemDelegate::paint(painter, option, index);
    }
    int zeroRow = -1;
    mutable QSet<int> painted;
};

QStandardItemModel *makeModel(int rows, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (int i = 0; i < rows; ++i) {
        auto *item = new QStandardItem(QStringLiteral("Folder %1").arg(i));
        item->appendRow(new QStandardItem(QStringLiteral("File %1").arg(i)));
        model->appendRow(item);
    }
    return model;
}

QAbstractScrollArea *makeView(const QString &kind, int rows)
{
    if (kind == QLatin1String("list")) {
        auto *list = new KivListWidget;
        for (int i = 0; i < rows; ++i)
            list->addItem(QStringLiteral("Lesson %1").arg(i));
        list->setItemDelegate(new RowDelegate(list));
        return list;
    }
    if (kind == QLatin1String("area")) {
        auto *area = new KivScrollArea;
        auto *content = new QWidget;
        content->setFixedSize(150, rows * kRowHeight);
        area->setWidget(content);
        return area;
    }
    if (kind == QLatin1String("treewidget")) {
        auto *tree = new KivTreeWidget;
        for (int i = 0; i < rows; ++i)
            new QTreeWidgetItem(tree, { QStringLiteral("Folder %1").arg(i) });
        tree->setItemDelegate(new RowDelegate(tree));
        return tree;
    }
    auto *view = new KivTreeView;
    view->setModel(makeModel(rows, view));
    view->setItemDelegate(new RowDelegate(view));
    return view;
}

KivScrollbar *overlayOf(QWidget *view)
{
    return view->findChild<KivScrollbar *>(QString(), Qt::FindDirectChildrenOnly);
}

// Content whose minimum size hint the test chooses.
class HintWidget : public QWidget {
public:
    explicit HintWidget(int minimumWidth) : m_minimumWidth(minimumWidth) { }
    QSize minimumSizeHint() const override { return QSize(m_minimumWidth, 40); }

private:
    int m_minimumWidth;
};

void sendEnter(QWidget *w)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget *w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

void addKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "list", "area", "treewidget", "treeview" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace

class TestOverlayScrollViews : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_window.reset(); }
    void overlayPlacedOnResize_data() { addKinds(); }
    void overlayPlacedOnResize();
    void widthAppliesAtNextResize_data() { addKinds(); }
    void widthAppliesAtNextResize();
    void fittingContentShowsNoOverlay_data() { addKinds(); }
    void fittingContentShowsNoOverlay();
    void enterShowsLeaveHides_data() { addKinds(); }
    void enterShowsLeaveHides();
    void valuesFollowBothWays_data() { addKinds(); }
    void valuesFollowBothWays();
    void wheelMovesOverlay_data() { addKinds(); }
    void wheelMovesOverlay();
    void draggingOverlayScrolls();
    void touchScrolling_data();
    void touchScrolling();
    void listOverlayIsReturned();
    void scrollAreaReportsEveryScroll();
    void scrollAreaTellsOverlayOfPointer();
    void scrollAreaWidthFollowsContent();
    void scrollAreaSameWidgetTwice();
    void scrollAreaTakesWidgetBack();
    void treeViewAutoExpandsOnReset();
    void treeViewSkipsEmptyRowsAndBranches();
    void treeViewStepAndScrollSignal();

private:
    QAbstractScrollArea *showView(const QString &kind, int rows);

    QScopedPointer<QWidget> m_window;
};

// Shows a view of kind with rows at 240 x 180 inside a plain window; null
// when the window never got exposed.
QAbstractScrollArea *TestOverlayScrollViews::showView(const QString &kind, int rows)
{
    m_window.reset(new QWidget);
    m_window->resize(400, 300);
    QAbstractScrollArea *view = makeView(kind, rows);
    view->setParent(m_window.data());
    view->setGeometry(0, 0, 240, 180);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.data()) ? view : nullptr;
}

void TestOverlayScrollViews::overlayPlacedOnResize()
{
    QFETCH(QString, kind);
    QAbstractScrollArea *view = showView(kind, 50);
    QVERIFY(view);
    KivScrollbar *overlay = overlayOf(view);
    QVERIFY(overlay);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(overlay->geometry(), QRect(230, 1, 10, 178));
    view->resize(300, 120);
    QCOMPARE(overlay->geometry(), QRect(290, 1, 10, 118));
}

void TestOverlayScrollViews::widthAppliesAtNextResize()
{
    QFETCH(QString, kind);
    QAbstractScrollArea *view = showView(kind, 50);
    QVERIFY(view);
    KivScrollbar *overlay = overlayOf(view);
    if (auto *list = qobject_cast<QListWidget *>(view))
        static_cast<KivListWidget *>(list)->setScrollbarWidth(16);
    else if (auto *area = qobject_cast<KivScrollArea *>(view))
        area->setScrollbarWidth(16);
    else if (auto *tree = qobject_cast<KivTreeView *>(view))
        tree->setScrollbarWidth(16);
    else
        static_cast<KivTreeWidget *>(view)->setScrollbarWidth(16);
    QCOMPARE(overlay->width(), 10);
    view->resize(260, 180);
    QCOMPARE(overlay->geometry(), QRect(244, 1, 16, 178));
}

void TestOverlayScrollViews::fittingContentShowsNoOverlay()
{
    QFETCH(QString, kind);
    QScopedPointer<QAbstractScrollArea> built(makeView(kind, 1));
    KivScrollbar *fresh = overlayOf(built.data());
    // Built with the native bar's range, not a fresh slider's 0 to 99.
    QCOMPARE(fresh->maximum(), built->verticalScrollBar()->maximum());
    sendEnter(built.data());
    QVERIFY(!fresh->isVisibleTo(built.data()));

    QAbstractScrollArea *view = showView(kind, 1);
    QVERIFY(view);
    KivScrollbar *overlay = overlayOf(view);
    QTRY_COMPARE(view->verticalScrollBar()->maximum(), 0);
    sendEnter(view);
    QVERIFY(!overlay->isVisible());
    sendLeave(view);
    QVERIFY(!overlay->isVisible());
}

void TestOverlayScrollViews::enterShowsLeaveHides()
{
    QFETCH(QString, kind);
    QAbstractScrollArea *view = showView(kind, 50);
    QVERIFY(view);
    KivScrollbar *overlay = overlayOf(view);
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    QCOMPARE(overlay->maximum(), view->verticalScrollBar()->maximum());
    QVERIFY(!overlay->isVisible());
    sendEnter(view);
    QVERIFY(overlay->isVisible());
    sendLeave(view);
    QVERIFY(!overlay->isVisible());
    sendLeave(view);
    QVERIFY(!overlay->isVisible());
}

void TestOverlayScrollViews::valuesFollowBothWays()
{
    QFETCH(QString, kind);
    QAbstractScrollArea *view = showView(kind, 50);
    QVERIFY(view);
    QScrollBar *native = view->verticalScrollBar();
    KivScrollbar *overlay = overlayOf(view);
    QTRY_VERIFY(native->maximum() > 100);

    QSignalSpy nativeChanges(native, &QScrollBar::valueChanged);
    QSignalSpy overlayChanges(overlay, &QScrollBar::valueChanged);
    native->setValue(40);
    QCOMPARE(overlay->value(), 40);
    QCOMPARE(nativeChanges.count(), 1);

    overlay->setValue(90);
    QCOMPARE(native->value(), 90);
    QCOMPARE(nativeChanges.count(), 2);
    QCOMPARE(overlayChanges.count(), 1);
    QCOMPARE(overlay->value(), 90);
}

void TestOverlayScrollViews::wheelMovesOverlay()
{
    QFETCH(QString, kind);
    QAbstractScrollArea *view = showView(kind, 50);
    QVERIFY(view);
    KivScrollbar *overlay = overlayOf(view);
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 100);

    const QPoint pos(50, 50);
    QWheelEvent wheel(pos, view->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    QVERIFY(view->verticalScrollBar()->value() > 0);
    QCOMPARE(overlay->value(), view->verticalScrollBar()->value());
}

void TestOverlayScrollViews::draggingOverlayScrolls()
{
    QAbstractScrollArea *view = showView(QStringLiteral("treeview"), 50);
    QVERIFY(view);
    KivScrollbar *overlay = overlayOf(view);
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 100);
    sendEnter(view);
    QVERIFY(overlay->isVisible());

    QStyleOptionSlider option;
    option.initFrom(overlay);
    option.orientation = Qt::Vertical;
    option.minimum = overlay->minimum();
    option.maximum = overlay->maximum();
    option.sliderPosition = overlay->sliderPosition();
    option.sliderValue = overlay->value();
    option.pageStep = overlay->pageStep();
    option.singleStep = overlay->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect handle
        = overlay->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, overlay);
    QVERIFY(!handle.isEmpty());
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, handle.center());
    const QPoint to = handle.center() + QPoint(0, 60);
    QMouseEvent drag(QEvent::MouseMove, to, overlay->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &drag);
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(view->verticalScrollBar()->value() > 0);
    QCOMPARE(view->verticalScrollBar()->value(), overlay->value());
}

void TestOverlayScrollViews::touchScrolling_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("listTouch");
    QTest::addColumn<bool>("grabbed");
    QTest::newRow("list") << QStringLiteral("list") << true << true;
    QTest::newRow("list without touch") << QStringLiteral("list") << false << false;
    QTest::newRow("area") << QStringLiteral("area") << true << true;
    QTest::newRow("treewidget") << QStringLiteral("treewidget") << true << true;
    QTest::newRow("treeview") << QStringLiteral("treeview") << true << true;
}

void TestOverlayScrollViews::touchScrolling()
{
    QFETCH(QString, kind);
    QFETCH(bool, listTouch);
    QFETCH(bool, grabbed);
    QScopedPointer<QAbstractScrollArea> view(
        kind == QLatin1String("list") ? new KivListWidget(nullptr, listTouch) : makeView(kind, 3));
    QCOMPARE(QScroller::hasScroller(view->viewport()), grabbed);
}

void TestOverlayScrollViews::listOverlayIsReturned()
{
    KivListWidget list;
    QCOMPARE(list.getVerticalScrollBar(), static_cast<QScrollBar *>(overlayOf(&list)));
    QVERIFY(list.getVerticalScrollBar() != list.verticalScrollBar());
    QCOMPARE(list.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
}

void TestOverlayScrollViews::scrollAreaReportsEveryScroll()
{
    auto *area = static_cast<KivScrollArea *>(showView(QStringLiteral("area"), 50));
    QVERIFY(area);
    QSignalSpy reported(area, &KivScrollArea::scroolBarValueChanged);
    area->verticalScrollBar()->setValue(30);
    overlayOf(area)->setValue(70);
    area->onValueChanged(110);
    QCOMPARE(reported.count(), 3);
    QCOMPARE(reported.at(0).at(0).toInt(), 30);
    QCOMPARE(reported.at(1).at(0).toInt(), 70);
    QCOMPARE(reported.at(2).at(0).toInt(), 110);
    QCOMPARE(area->verticalScrollBar()->value(), 110);
    QCOMPARE(overlayOf(area)->value(), 110);
}

void TestOverlayScrollViews::scrollAreaTellsOverlayOfPointer()
{
    KivScrollArea area;
    KivScrollbar *overlay = overlayOf(&area);
    sendEnter(&area);
    QVERIFY(overlay->isMouseEntered());
    sendLeave(&area);
    QVERIFY(!overlay->isMouseEntered());
}

void TestOverlayScrollViews::scrollAreaWidthFollowsContent()
{
    QWidget window;
    auto *area = new KivScrollArea(&window);
    auto *content = new HintWidget(300);
    area->setWidget(content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    content->resize(320, 400);
    QCOMPARE(area->minimumWidth(), 310);
}

void TestOverlayScrollViews::scrollAreaSameWidgetTwice()
{
    MessageCapture capture;
    QWidget window;
    auto *area = new KivScrollArea(&window);
    auto *content = new HintWidget(200);
    area->setWidget(content);
    area->setWidget(content);
    QCOMPARE(area->widget(), content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    content->resize(250, 300);
    QCOMPARE(area->minimumWidth(), 210);

    // A new widget replaces it (Qt deletes the old one) and is the one watched.
    QPointer<QWidget> old = content;
    auto *next = new HintWidget(120);
    area->setWidget(next);
    QCOMPARE(area->widget(), next);
    QVERIFY(old.isNull());
    next->resize(200, 200);
    QCOMPARE(area->minimumWidth(), 130);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestOverlayScrollViews::scrollAreaTakesWidgetBack()
{
    KivScrollArea area;
    auto *content = new QWidget;
    area.setWidget(content);
    QWidget *taken = area.takeWidget();
    QCOMPARE(taken, content);
    area.setWidget(content);
    QCOMPARE(area.widget(), content);
}

void TestOverlayScrollViews::treeViewAutoExpandsOnReset()
{
    KivTreeView view;
    QStandardItemModel *model = makeModel(3, &view);
    view.setModel(model);
    QVERIFY(!view.isExpanded(model->index(0, 0)));
    view.setIsAutoExpandAll(true);
    QVERIFY(view.isAutoExpandAll());
    // Only the next item layout expands.
    QVERIFY(!view.isExpanded(model->index(0, 0)));
    view.reset();
    view.doItemsLayout();
    for (int i = 0; i < 3; ++i)
        QVERIFY(view.isExpanded(model->index(i, 0)));
    view.setModel(makeModel(2, &view));
    QTRY_VERIFY(view.isExpanded(view.model()->index(1, 0)));
}

void TestOverlayScrollViews::treeViewSkipsEmptyRowsAndBranches()
{
    KivTreeView view;
    QStandardItemModel *model = makeModel(4, &view);
    view.setModel(model);
    auto *delegate = new RowDelegate(&view);
    delegate->zeroRow = 1;
    view.setItemDelegate(delegate);
    view.setIndentation(30);
    view.setStyleSheet(QStringLiteral("QTreeView { background: white; }"));
    view.resize(240, 180);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.viewport()->grab().toImage();
    QVERIFY(delegate->painted.contains(0));
    QVERIFY(delegate->painted.contains(2));
    QVERIFY(!delegate->painted.contains(1));

    // The indentation of the rows stays empty: no expand indicators.
    const QColor background = image.pixelColor(image.width() - 1, image.height() - 1);
    for (int y = 0; y < 3 * kRowHeight; ++y) {
        for (int x = 0; x < 28; ++x)
            QCOMPARE(image.pixelColor(x, y), background);
    }
}

void TestOverlayScrollViews::treeViewStepAndScrollSignal()
{
    KivTreeView view;
    view.setModel(makeModel(50, &view));
    view.resize(240, 180);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(view.verticalScrollBar()->maximum() > 0);
    QCOMPARE(view.verticalScrollBar()->singleStep(), 15);
    QCOMPARE(view.focusPolicy(), Qt::StrongFocus);
    QVERIFY(!view.hasAutoScroll());
    QCOMPARE(view.kivScrollbar(), overlayOf(&view));
    QSignalSpy scrolled(&view, &KivTreeView::signalScrolled);
    view.verticalScrollBar()->setValue(45);
    QCOMPARE(scrolled.count(), 1);
    QCOMPARE(view.kivScrollbar()->value(), 45);
}

QTEST_MAIN(TestOverlayScrollViews)
#include "tst_overlayscrollviews.moc"
