#include "KivScrollbar.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class TestKivScrollbar : public QObject
{
    Q_OBJECT

private:
    // Wires the pair the way the overlay views do.
    struct Pair
    {
        QScrollBar native{Qt::Vertical};
        KivScrollbar overlay{Qt::Vertical};
        Pair()
        {
            QObject::connect(&native, &QScrollBar::valueChanged, &overlay, &KivScrollbar::onValueChange);
            QObject::connect(&native, &QScrollBar::rangeChanged, &overlay, &KivScrollbar::onRangeChanged);
            QObject::connect(&overlay, &QScrollBar::valueChanged, &native, &QScrollBar::setValue);
            native.setPageStep(40);
            native.setRange(0, 200);
        }
    };

private slots:
    void testRangeFollowsNative()
    {
        Pair p;
        QCOMPARE(p.overlay.minimum(), 0);
        QCOMPARE(p.overlay.maximum(), 200);
        QCOMPARE(p.overlay.pageStep(), 40);
        p.native.setRange(10, 90);
        QCOMPARE(p.overlay.minimum(), 10);
        QCOMPARE(p.overlay.maximum(), 90);
    }

    void testNativeChangeDoesNotEcho()
    {
        Pair p;
        QSignalSpy nativeSpy(&p.native, &QScrollBar::valueChanged);
        QSignalSpy overlaySpy(&p.overlay, &QScrollBar::valueChanged);
        p.native.setValue(70);
        QCOMPARE(p.overlay.value(), 70);
        QCOMPARE(nativeSpy.count(), 1);
        QCOMPARE(overlaySpy.count(), 0);
    }

    void testOverlayChangeMovesNativeOnce()
    {
        Pair p;
        QSignalSpy nativeSpy(&p.native, &QScrollBar::valueChanged);
        QSignalSpy overlaySpy(&p.overlay, &QScrollBar::valueChanged);
        p.overlay.setValue(120);
        QCOMPARE(p.native.value(), 120);
        QCOMPARE(nativeSpy.count(), 1);
        QCOMPARE(overlaySpy.count(), 1);
    }

    void testShrinkingRangeClampsBoth()
    {
        Pair p;
        p.native.setValue(180);
        QSignalSpy overlaySpy(&p.overlay, &QScrollBar::valueChanged);
        p.native.setRange(0, 50);
        QCOMPARE(p.native.value(), 50);
        QCOMPARE(p.overlay.value(), 50);
        QCOMPARE(overlaySpy.count(), 0);
    }

    void testFollowsListViewScrolling()
    {
        QListWidget list;
        list.resize(120, 100);
        for (int i = 0; i < 50; ++i)
            list.addItem(QString::number(i));
        auto *overlay = new KivScrollbar(Qt::Vertical, &list);
        QScrollBar *native = list.verticalScrollBar();
        connect(native, &QScrollBar::valueChanged, overlay, &KivScrollbar::onValueChange);
        connect(native, &QScrollBar::rangeChanged, overlay, &KivScrollbar::onRangeChanged);
        connect(overlay, &QScrollBar::valueChanged, native, &QScrollBar::setValue);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTRY_VERIFY(overlay->maximum() > 0);
        QCOMPARE(overlay->maximum(), native->maximum());
        list.scrollToBottom();
        QCOMPARE(overlay->value(), native->maximum());
        overlay->setValue(0);
        QCOMPARE(native->value(), 0);
    }

    void testMouseEnterFlag()
    {
        KivScrollbar bar(Qt::Vertical);
        QVERIFY(!bar.isMouseEntered());
        bar.SetMouseEnterFlag(true);
        QVERIFY(bar.isMouseEntered());
        bar.SetMouseEnterFlag(false);
        QVERIFY(!bar.isMouseEntered());
    }
};

QTEST_MAIN(TestKivScrollbar)
#include "tst_kivscrollbar.moc"
