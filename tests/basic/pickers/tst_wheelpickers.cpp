/*
 * Drives a wheel column with hand-built mouse and wheel events and reads back its selection, pixel
 * offset, valueChanged signal and snap animation. The events are delivered synchronously, so their
 * effect can be checked on the next line; the animation and the tool tip need the event loop.
 * Values from entries() are ten times the index, so 30 stands for index 3. Further tests look at
 * the painted rows and at a frame that sizes several columns and draws a band behind them.
 */
#include "basic/pickers/BaseSeleactor.h"
#include "basic/pickers/SlidingSeleactor.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

namespace {

QList<QPair<QString, QVariant>> entries(int count)
{
    QList<QPair<QString, QVariant>> list;
    for (int i = 0; i < count; ++i)
        list.append({ QStringLiteral("Entry %1").arg(i), i * 10 });
    return list;
}

// Uses the middle of the widget as x, so that only y matters. As in Qt's own events, a move names
// no button but lists the held one in buttons(), and a release names its button but no longer
// lists it.
void sendMouse(QWidget *w, QEvent::Type type, int y, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint pos(w->width() / 2, y);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void sendWheel(QWidget *w, QPoint angleDelta)
{
    const QPointF pos(w->width() / 2, w->height() / 2);
    QWheelEvent event(pos, w->mapToGlobal(pos.toPoint()), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// Finds the animation among the column's child objects; the result is null if there is none, and
// the column keeps ownership.
QPropertyAnimation *snapOf(SlidingSeleactor *column)
{
    return column->findChild<QPropertyAnimation *>();
}

// A column of 7 entries with index 'current' selected and no pending signals.
struct Column {
    explicit Column(int count = 7, int current = 0)
    {
        // Seven rows in 280 px make rows of 40 px, on which the distances in the drag tests are
        // built: half a row is 20.
        widget.resize(120, 280);
        widget.setDataList(entries(count));
        widget.setCurrentData(current * 10);
    }
    SlidingSeleactor widget { nullptr };
};

} // namespace

class TestWheelPickers : public QObject
{
    Q_OBJECT
private slots:
    void newColumnSelectsFirstAndShrinkingClamps();
    void emptyListAndUnknownValueChangeNothing();
    void emptyColumnIgnoresInput();
    void dragCarriesOneEntryPerMove();
    // A slot ending in _data fills the table for the test of the same name, which Qt Test then
    // runs once per row.
    void release_data();
    void release();
    void dragPastEitherEndIsIgnored();
    void wheel_data();
    void wheel();
    void otherButtonsStartOrEndNoDrag();
    void longEntryIsElidedAndShowsToolTip();
    void middleRowIsDrawnDarkest();
    void frameSizesColumnsAndDrawsBand();
    void zeroRowHeightDoesNotDivideByZero();
};

void TestWheelPickers::newColumnSelectsFirstAndShrinkingClamps()
{
    SlidingSeleactor column(nullptr);
    QSignalSpy spy(&column, &SlidingSeleactor::valueChanged);
    QCOMPARE(column.currentData(), QVariant());
    column.setDataList(entries(5));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0), QVariant(0));
    column.setCurrentData(40);
    QCOMPARE(spy.takeFirst().at(0), QVariant(40));
    // Index 4 does not fit into three entries and is clamped to 2, so 20 is reported.
    column.setDataList(entries(3));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0), QVariant(20));
    QCOMPARE(column.currentData(), QVariant(20));
    // An index that still fits is kept.
    column.setCurrentData(10);
    spy.clear();
    column.setDataList(entries(6));
    // The signal is expected even though the selection did not change; takeFirst() needs an entry
    // in the spy.
    QCOMPARE(spy.takeFirst().at(0), QVariant(10));
}

void TestWheelPickers::emptyListAndUnknownValueChangeNothing()
{
    Column c(5, 3);
    QSignalSpy spy(&c.widget, &SlidingSeleactor::valueChanged);
    // An empty list is ignored and does not clear the column, so 30 is still selected at the end.
    c.widget.setDataList({});
    c.widget.setCurrentData(999);
    c.widget.setCurrentData(QVariant());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(c.widget.currentData(), QVariant(30));
}

void TestWheelPickers::emptyColumnIgnoresInput()
{
    SlidingSeleactor column(nullptr);
    column.resize(100, 280);
    QSignalSpy spy(&column, &SlidingSeleactor::valueChanged);
    sendWheel(&column, QPoint(0, 120));
    sendMouse(&column, QEvent::MouseButtonPress, 100);
    sendMouse(&column, QEvent::MouseMove, 200);
    sendMouse(&column, QEvent::MouseButtonRelease, 200);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(column.currentData(), QVariant());
    QImage image(column.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    column.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(image.pixelColor(50, 140), QColor(Qt::white));
}

void TestWheelPickers::dragCarriesOneEntryPerMove()
{
    Column c(7, 4);
    QSignalSpy spy(&c.widget, &SlidingSeleactor::valueChanged);
    sendMouse(&c.widget, QEvent::MouseButtonPress, 100);
    sendMouse(&c.widget, QEvent::MouseMove, 160);
    // 60 px down is more than a row: index 4 becomes 3, and 60 - 40 = 20 px remain.
    QCOMPARE(c.widget.currentData(), QVariant(30));
    QCOMPARE(c.widget.offset(), 20);
    // Far past two entries: still only one more carry in this move.
    sendMouse(&c.widget, QEvent::MouseMove, 300);
    // The offset grows to 20 + 140 = 160 and a single carry takes off 40, leaving 120. Moving back
    // by 100 px then gives 20 with no further carry.
    QCOMPARE(c.widget.currentData(), QVariant(20));
    QCOMPARE(spy.count(), 0);
    sendMouse(&c.widget, QEvent::MouseMove, 200);
    QCOMPARE(c.widget.offset(), 20);
    sendMouse(&c.widget, QEvent::MouseButtonRelease, 200);
    // 20 px is exactly half a row, so the release keeps index 2. This is the first signal of the
    // drag, as the moves sent none.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(20));
    QPropertyAnimation *snap = snapOf(&c.widget);
    QCOMPARE(snap->startValue(), QVariant(20));
    QCOMPARE(snap->endValue(), QVariant(0));
    QCOMPARE(snap->duration(), 300);
    QCOMPARE(snap->easingCurve().type(), QEasingCurve::OutQuad);
    QTRY_COMPARE(snap->state(), QAbstractAnimation::Stopped);
    QCOMPARE(c.widget.offset(), 0);
}

void TestWheelPickers::release_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedStart");
    // When the entry changes, the expected start counts from half a row: 20 - 21 = -1 here, and 20
    // - 20 = 0 for the move by -20. When it stays, the snap starts from the offset itself.
    QTest::newRow("just over half back") << 3 << 21 << 2 << -1;
    // The limit differs by direction: 20 px back stays, 20 px forward moves on.
    QTest::newRow("exactly half back stays") << 3 << 20 << 3 << 20;
    QTest::newRow("exactly half forward moves") << 3 << -20 << 4 << 0;
    QTest::newRow("under half forward stays") << 3 << -19 << 3 << -19;
    // No entry lies beyond either end, so 30 px springs back although it is over half a row.
    QTest::newRow("forward at the last entry") << 6 << -30 << 6 << -30;
    QTest::newRow("back at the first entry") << 0 << 30 << 0 << 30;
}

void TestWheelPickers::release()
{
    QFETCH(int, current);
    QFETCH(int, move);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedStart);
    Column c(7, current);
    // Reach the offset from the middle so that the end rules do not stop the move.
    c.widget.setCurrentData(30);
    sendMouse(&c.widget, QEvent::MouseButtonPress, 140);
    sendMouse(&c.widget, QEvent::MouseMove, 140 + move);
    // Changing the entry during the drag keeps the offset. This gives -30 at index 6, which a move
    // made at the last entry could not reach. The spy comes afterwards, so it counts the release
    // alone.
    c.widget.setCurrentData(current * 10);
    QSignalSpy spy(&c.widget, &SlidingSeleactor::valueChanged);
    sendMouse(&c.widget, QEvent::MouseButtonRelease, 140 + move);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(expectedIndex * 10));
    QCOMPARE(snapOf(&c.widget)->startValue(), QVariant(expectedStart));
    QCOMPARE(snapOf(&c.widget)->endValue(), QVariant(0));
}

void TestWheelPickers::dragPastEitherEndIsIgnored()
{
    Column first(5, 0);
    sendMouse(&first.widget, QEvent::MouseButtonPress, 100);
    sendMouse(&first.widget, QEvent::MouseMove, 180);
    // The move asks for an entry before index 0 and is refused as a whole, leaving not even a
    // partial offset.
    QCOMPARE(first.widget.offset(), 0);
    QCOMPARE(first.widget.currentData(), QVariant(0));

    Column last(5, 4);
    sendMouse(&last.widget, QEvent::MouseButtonPress, 100);
    sendMouse(&last.widget, QEvent::MouseMove, 20);
    QCOMPARE(last.widget.offset(), 0);
    QCOMPARE(last.widget.currentData(), QVariant(40));
    // The other way still moves.
    sendMouse(&last.widget, QEvent::MouseMove, 130);
    // 130 - 100 = 30: the distance still counts from the press, because the refused move to 20 did
    // not become the new reference.
    QCOMPARE(last.widget.offset(), 30);
}

void TestWheelPickers::wheel_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("up") << 3 << QPoint(0, 120) << 2;
    QTest::newRow("small up is one step") << 3 << QPoint(0, 1) << 2;
    QTest::newRow("big down is one step") << 3 << QPoint(0, -960) << 4;
    // With y = 0 the turn does not count as up, so it steps forward like a downward one.
    QTest::newRow("horizontal moves on") << 3 << QPoint(120, 0) << 4;
    // At the ends the index stays, yet wheel() still expects one signal with the unchanged value.
    QTest::newRow("up at the first") << 0 << QPoint(0, 120) << 0;
    QTest::newRow("down at the last") << 6 << QPoint(0, -120) << 6;
}

void TestWheelPickers::wheel()
{
    QFETCH(int, current);
    QFETCH(QPoint, delta);
    QFETCH(int, expected);
    Column c(7, current);
    QSignalSpy spy(&c.widget, &SlidingSeleactor::valueChanged);
    sendWheel(&c.widget, delta);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(expected * 10));
    QCOMPARE(c.widget.offset(), 0);
    // The wheel jumps straight to the entry, with no offset left and no snap running.
    QCOMPARE(snapOf(&c.widget)->state(), QAbstractAnimation::Stopped);
}

void TestWheelPickers::otherButtonsStartOrEndNoDrag()
{
    Column c(7, 3);
    QSignalSpy spy(&c.widget, &SlidingSeleactor::valueChanged);
    sendMouse(&c.widget, QEvent::MouseButtonPress, 100, Qt::RightButton);
    sendMouse(&c.widget, QEvent::MouseMove, 130);
    QCOMPARE(c.widget.offset(), 0);

    // The middle button can drag too, and releasing a different button does not end its drag, so
    // the move to 130 still gives 30 px.
    sendMouse(&c.widget, QEvent::MouseButtonPress, 100, Qt::MiddleButton);
    sendMouse(&c.widget, QEvent::MouseButtonRelease, 100, Qt::RightButton);
    sendMouse(&c.widget, QEvent::MouseMove, 130);
    QCOMPARE(c.widget.offset(), 30);
    QCOMPARE(spy.count(), 0);
    sendMouse(&c.widget, QEvent::MouseButtonRelease, 130, Qt::MiddleButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(20));
}

void TestWheelPickers::longEntryIsElidedAndShowsToolTip()
{
    SlidingSeleactor column(nullptr);
    column.resize(80, 280);
    const QString longText = QStringLiteral("A very long name of a city far away");
    column.setDataList({ { longText, 1 }, { QStringLiteral("Ab"), 2 } });
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    // The middle row (index 0) spans y 120..160; the row below it holds the short entry.
    QTest::mouseMove(&column, QPoint(40, 140));
    // The tip comes and goes through the event loop, so both checks poll.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), longText);
    QTest::mouseMove(&column, QPoint(40, 180));
    QTRY_VERIFY(!QToolTip::isVisible());

    // Drawn as its elided form, not cut off at the edges.
    QFont font;
    font.setPixelSize(14);
    const QString elided = QFontMetrics(font).elidedText(longText, Qt::ElideRight, column.width());
    // If the text fitted into 80 px, comparing the pictures below would prove nothing about
    // eliding.
    QVERIFY(elided != longText);
    SlidingSeleactor expected(nullptr);
    expected.resize(column.size());
    expected.setDataList({ { elided, 1 }, { QStringLiteral("Ab"), 2 } });
    auto render = [](QWidget *w) {
        QImage image(w->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    };
    QCOMPARE(render(&column), render(&expected));
}

void TestWheelPickers::middleRowIsDrawnDarkest()
{
    SlidingSeleactor column(nullptr);
    column.resize(100, 280);
    QList<QPair<QString, QVariant>> list;
    for (int i = 0; i < 7; ++i)
        list.append({ QStringLiteral("\u2588\u2588\u2588"), i });
    column.setDataList(list);
    column.setCurrentData(3);
    QImage image(column.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    column.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // Returns the lowest grey value in the 40 px row starting at top: 0 is black, 255 means
    // nothing was drawn on the white.
    auto darkest = [&](int top) {
        int best = 255;
        for (int y = top; y < top + 40; ++y)
            for (int x = 0; x < image.width(); ++x)
                best = qMin(best, qGray(image.pixel(x, y)));
        return best;
    };
    // With index 3 selected, entries 0 to 6 fill the column. Row 3 starts at 3 * 40 = 120, row 2
    // at 80 and row 0 at 0.
    const int middle = darkest(120);
    const int above = darkest(80);
    const int farAbove = darkest(0);
    QVERIFY2(middle < 40, qPrintable(QString::number(middle)));
    QVERIFY(above > middle);
    QVERIFY(farAbove > above);
    QVERIFY(farAbove < 255);
}

void TestWheelPickers::frameSizesColumnsAndDrawsBand()
{
    // The subclass adds its columns to m_layout. They are children of the frame and are deleted
    // with it.
    class Frame : public BaseSeleactor
    {
    public:
        Frame()
        {
            for (int i = 0; i < 3; ++i) {
                auto *column = new SlidingSeleactor(this);
                m_layout->addWidget(column);
                columns.append(column);
            }
        }
        QList<SlidingSeleactor *> columns;
    } frame;
    QCOMPARE(frame.contentsMargins(), QMargins(12, 0, 12, 0));
    frame.setSingleSelectorSize(QSize(60, 36));
    // Seven rows of 36 px make the minimum height of 252.
    for (SlidingSeleactor *column : frame.columns)
        QCOMPARE(column->minimumSize(), QSize(60, 252));
    frame.resize(260, 300);
    QImage image = frame.grab().toImage();
    // x = 2 lies in the 12 px side margin, where no column paints over the band. A 36 px band in
    // the middle of 300 starts at (300 - 36) / 2 = 132 and ends with row 167.
    const QColor band = image.pixelColor(2, 150);
    QCOMPARE(image.pixelColor(2, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(2, 131), QColor(Qt::white));
    QVERIFY(band != QColor(Qt::white));
    QCOMPARE(image.pixelColor(2, 132), band);
    QCOMPARE(image.pixelColor(2, 167), band);
    QCOMPARE(image.pixelColor(2, 168), QColor(Qt::white));
}

void TestWheelPickers::zeroRowHeightDoesNotDivideByZero()
{
    Column c(7, 3);
    // With rows of height 0, press, move and release must still run through; the one result asked
    // for is that a valid value stays selected.
    c.widget.setItemSize(50, 0);
    sendMouse(&c.widget, QEvent::MouseButtonPress, 10);
    sendMouse(&c.widget, QEvent::MouseMove, 15);
    sendMouse(&c.widget, QEvent::MouseButtonRelease, 15);
    QVERIFY(c.widget.currentData().isValid());
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestWheelPickers)
#include "tst_wheelpickers.moc"
