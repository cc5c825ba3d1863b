/*
 * Exercises the event filters with callbacks, then the OpaqueCommonPod value holder and the text
 * width helper. In the filter tests a filter is built with new, given the watched object, a
 * callback and a parent, and events are then sent to the watched object to see whether the
 * callback ran and whether the event went on. The callback's return value decides that: true stops
 * the event, false lets it through. Callbacks capture locals by reference, so those locals must
 * outlive any event that is delivered.
 */
#include "CustomedEventFilter.h"
#include "KivBaseUtils.h"
#include "OpaqueCommonPod.h"

#include <QLabel>
#include <QMetaType>
#include <QtTest>

// Stands in for a watched object and counts the QEvent::User events that get past the filters. Qt
// runs event filters before event(), so a consumed event leaves count unchanged.
class EventCounter : public QObject
{
public:
    int count = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            ++count;
        return QObject::event(event);
    }
};

class TestCustomedEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void callsBackOnlyForListedTypes();
    void callbackConsumesWhenItSaysSo_data();
    void callbackConsumesWhenItSaysSo();
    void leftButtonPressOnly_data();
    void leftButtonPressOnly();
    void moveInOutSeesEnterLeaveAndHover();
    void filterDiesWithItsParent();
    void podKeepsEightValues();
    void podTravelsInVariant();
    void textWidthFromMetricsAndWidget();
};

void TestCustomedEventFilter::callsBackOnlyForListedTypes()
{
    QWidget watched;
    QList<QEvent::Type> seen;
    // The last argument is the QObject parent, which owns the filter; nothing here deletes it by
    // hand.
    new CustomedEventFilter(
        &watched,
        [&](QObject *obj, QEvent *event) {
            if (obj == &watched)
                seen << event->type();
            return false;
        },
        { QEvent::Resize, QEvent::Move }, &watched);
    watched.resize(50, 40);
    watched.show();
    QVERIFY(QTest::qWaitForWindowExposed(&watched));
    // Showing the widget can itself produce Resize and Move events. Dropping them makes the checks
    // below depend on the two calls that follow.
    seen.clear();
    watched.resize(60, 40);
    watched.move(10, 10);
    // FontChange is missing from the filter's type list, so the callback must not be run for it.
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(&watched, &other);
    QVERIFY(seen.contains(QEvent::Resize));
    QVERIFY(seen.contains(QEvent::Move));
    QVERIFY(!seen.contains(QEvent::FontChange));
    QCOMPARE(watched.width(), 60);
}

void TestCustomedEventFilter::callbackConsumesWhenItSaysSo_data()
{
    QTest::addColumn<bool>("consume");
    QTest::newRow("consumed") << true;
    QTest::newRow("passed on") << false;
}

void TestCustomedEventFilter::callbackConsumesWhenItSaysSo()
{
    QFETCH(bool, consume);
    EventCounter watched;
    new CustomedEventFilter(
        &watched, [&](QObject *, QEvent *) { return consume; }, { QEvent::User }, &watched);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&watched, &event);
    // With consume true the filter swallows the event and count stays 0; with false the event
    // reaches EventCounter::event and count becomes 1.
    QCOMPARE(watched.count, consume ? 0 : 1);
}

void TestCustomedEventFilter::leftButtonPressOnly_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("calls");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
}

void TestCustomedEventFilter::leftButtonPressOnly()
{
    QFETCH(int, button);
    QFETCH(int, calls);
    QWidget watched;
    watched.resize(40, 40);
    int called = 0;
    new LeftButtonPressEventFilter(
        &watched,
        [&](QObject *, QEvent *) {
            ++called;
            return false;
        },
        &watched);
    // Press, release and move are all sent, but the left button row expects 1 call, not 2 or 3:
    // release and move must not reach the callback. The other buttons expect 0.
    QTest::mousePress(&watched, Qt::MouseButton(button), {}, QPoint(5, 5));
    QTest::mouseRelease(&watched, Qt::MouseButton(button), {}, QPoint(5, 5));
    QTest::mouseMove(&watched, QPoint(8, 8));
    QCOMPARE(called, calls);
}

void TestCustomedEventFilter::moveInOutSeesEnterLeaveAndHover()
{
    QWidget watched;
    QList<QEvent::Type> seen;
    new MoveInOutEventFilter(
        &watched,
        [&](QObject *, QEvent *event) {
            seen << event->type();
            return false;
        },
        &watched);
    const QList<QEvent::Type> sent { QEvent::Enter, QEvent::HoverEnter, QEvent::HoverMove, QEvent::HoverLeave,
        QEvent::Leave, QEvent::FocusIn };
    for (QEvent::Type type : sent) {
        QEvent event(type);
        QCoreApplication::sendEvent(&watched, &event);
    }
    // The first five types sent must arrive once each and in order; the sixth, FocusIn, must be
    // left out. A type added to the sent list has to go before FocusIn, and the 5 must grow with
    // it.
    QCOMPARE(seen, sent.mid(0, 5));
}

void TestCustomedEventFilter::filterDiesWithItsParent()
{
    QWidget watched;
    int called = 0;
    auto *owner = new QObject;
    // Here the parent differs from the watched widget, so the filter can be destroyed while the
    // widget lives on. Deleting a QObject also removes it as an event filter, hence 0 calls
    // afterwards.
    new CustomedEventFilter(
        &watched,
        [&](QObject *, QEvent *) {
            ++called;
            return false;
        },
        { QEvent::FontChange }, owner);
    delete owner;
    QEvent event(QEvent::FontChange);
    QCoreApplication::sendEvent(&watched, &event);
    QCOMPARE(called, 0);
}

void TestCustomedEventFilter::podKeepsEightValues()
{
    const OpaqueCommonPod pod(7, QStringLiteral("Unit"));
    QCOMPARE(pod.value(0).toInt(), 7);
    QCOMPARE(pod.value(1).toString(), QStringLiteral("Unit"));
    // The constructor was given two values, so the remaining slots must read as invalid QVariants.
    // Indexes outside the range, -1 and 8, give the same result instead of failing.
    for (int i = 2; i < OpaqueCommonPod::kValueCount; ++i)
        QVERIFY(!pod.value(i).isValid());
    QVERIFY(!pod.value(-1).isValid());
    QVERIFY(!pod.value(8).isValid());
}

void TestCustomedEventFilter::podTravelsInVariant()
{
    // The cast comes before the shift because 1 << 40 does not fit a 32-bit int.
    const auto pod = QSharedPointer<OpaqueCommonPod>::create(qint64(1) << 40, QStringLiteral("Big"));
    const QVariant v = QVariant::fromValue(pod);
    // The type name is pinned as text, so code that looks the type up by name keeps working. The
    // comparison below is on the pointer: the variant shares the same pod and does not clone it.
    QCOMPARE(QByteArray(v.typeName()), QByteArrayLiteral("QSharedPointer<OpaqueCommonPod>"));
    QCOMPARE(v.value<QSharedPointer<OpaqueCommonPod>>(), pod);
    // A variant holding some other type yields a null pointer, which callers can test for.
    QVERIFY(QVariant(5).value<QSharedPointer<OpaqueCommonPod>>().isNull());
}

void TestCustomedEventFilter::textWidthFromMetricsAndWidget()
{
    QLabel label;
    QFont font = label.font();
    font.setPixelSize(20);
    label.setFont(font);
    const QString text = QStringLiteral("作业 width");
    const int expected = QFontMetrics(font).horizontalAdvance(text);
    QCOMPARE(KivBaseUtils::getTxtWidthAccordingToFont(QFontMetrics(font), text), expected);
    QCOMPARE(KivBaseUtils::getTxtWidthAccordingToFont(&label, text), expected);
    QCOMPARE(KivBaseUtils::getTxtWidthAccordingToFont(&label, QString()), 0);
    // The cast selects the widget overload. Without a widget there is no font to take, so the
    // width is measured with the application's default QFont.
    QCOMPARE(KivBaseUtils::getTxtWidthAccordingToFont(static_cast<QWidget *>(nullptr), text),
        QFontMetrics(QFont()).horizontalAdvance(text));
}

QTEST_MAIN(TestCustomedEventFilter)
#include "tst_customedeventfilter.moc"
