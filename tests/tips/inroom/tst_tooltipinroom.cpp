/*
 * Sends synthetic hover, mouse and leave events to the widget a tip belongs to, then reads the
 * tip's visibility, geometry and colour. Each test builds its own window, target and tip, so no
 * state passes between them. Where a hover is sent, the text is set and the window shown first,
 * because a child widget counts as visible only while its parents are.
 */
#include "tips/inroom/ToolTipInRoom.h"

#include "MessageCapture.h"

#include <QApplication>
#include <QHoverEvent>
#include <QLabel>
#include <QTest>

namespace {

// sendEvent delivers at once and leaves ownership with the caller, so a stack event is enough and
// the tip can be checked on the next line.
void hoverEnter(QWidget *target)
{
    QHoverEvent event(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestToolTipInRoom : public QObject
{
    Q_OBJECT

private slots:
    void hoverShowsTipLeftOfTarget();
    void hidingEvents_data();
    void hidingEvents();
    void targetWithoutParentNeverShows();
    void longerTextWidensTip();
    void tipPaintsDark();
};

void TestToolTipInRoom::hoverShowsTipLeftOfTarget()
{
    MessageCapture capture;
    QWidget window;
    window.resize(600, 300);
    auto *target = new QWidget(&window);
    target->setGeometry(300, 40, 40, 40);
    target->setAttribute(Qt::WA_Hover);
    // Declared after the window, the tip is destroyed first; the other way round, the window would
    // delete a child that lives on the stack.
    ToolTipInRoom tip(target, &window);
    tip.setText(QStringLiteral("Pen"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!tip.isVisible());
    hoverEnter(target);
    QVERIFY(tip.isVisible());
    QCOMPARE(tip.height(), ToolTipInRoom::kHeight);
    // A tip 50 wide would stand at x 240: its right side keeps 10 pixels from the target's left
    // edge at 300.
    QCOMPARE(tip.pos(), QPoint(300 - tip.width() - 10, 40));
    QVERIFY(!tip.isWindow());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestToolTipInRoom::hidingEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("press") << int(QEvent::MouseButtonPress);
    QTest::newRow("release") << int(QEvent::MouseButtonRelease);
    QTest::newRow("double click") << int(QEvent::MouseButtonDblClick);
    QTest::newRow("leave") << int(QEvent::Leave);
    QTest::newRow("hover leave") << int(QEvent::HoverLeave);
}

void TestToolTipInRoom::hidingEvents()
{
    QFETCH(int, type);
    QWidget window;
    window.resize(400, 200);
    auto *target = new QWidget(&window);
    target->setGeometry(200, 20, 30, 30);
    ToolTipInRoom tip(target, &window);
    tip.setText(QStringLiteral("Eraser"));
    window.show();
    hoverEnter(target);
    // Without this check a tip that never appeared would pass the final one.
    QVERIFY(tip.isVisible());

    const auto eventType = QEvent::Type(type);
    // Receivers cast an event by its type, so each type must be sent as its matching class.
    if (eventType == QEvent::Leave) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(target, &event);
    } else if (eventType == QEvent::HoverLeave) {
        QHoverEvent event(QEvent::HoverLeave, QPointF(-1, -1), QPointF(5, 5));
        QApplication::sendEvent(target, &event);
    } else {
        QMouseEvent event(eventType, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    QVERIFY(!tip.isVisible());
}

void TestToolTipInRoom::targetWithoutParentNeverShows()
{
    QWidget target;
    QWidget window;
    ToolTipInRoom tip(&target, &window);
    tip.setText(QStringLiteral("Text"));
    window.show();
    hoverEnter(&target);
    QVERIFY(!tip.isVisible());
}

void TestToolTipInRoom::longerTextWidensTip()
{
    QWidget window;
    auto *target = new QWidget(&window);
    ToolTipInRoom tip(target, &window);
    tip.setText(QStringLiteral("Pen"));
    // Nothing is shown here, so setText itself has to resize the tip.
    const int shortWidth = tip.width();
    tip.setText(QStringLiteral("Pen, highlighter and laser pointer"));
    QVERIFY(tip.width() > shortWidth);
    QCOMPARE(tip.height(), ToolTipInRoom::kHeight);
}

void TestToolTipInRoom::tipPaintsDark()
{
    QWidget window;
    auto *target = new QWidget(&window);
    ToolTipInRoom tip(target, &window);
    tip.setText(QStringLiteral("Pen"));
    const QImage image = tip.grab().toImage();
    const QColor centre = image.pixelColor(image.width() / 2, 3);
    QVERIFY2(centre.red() < 40 && centre.green() < 40 && centre.blue() < 40, qPrintable(centre.name()));
}

QTEST_MAIN(TestToolTipInRoom)
#include "tst_tooltipinroom.moc"
