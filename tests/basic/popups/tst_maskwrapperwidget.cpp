/*
 * Checks a mask widget in three ways: the colour it gives a white window, the placement of content
 * in its layout, and the deletion of mask and content on close. The cases build their own widgets
 * and share no state. The last two show real windows and wait for exposure before going on.
 */
#include "basic/popups/MaskWrapperWidget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QtTest>

class TestMaskWrapperWidget : public QObject
{
    Q_OBJECT

private slots:
    void paintsBlackAtFortyPercent();
    void contentSitsInMainLayout();
    void closeDeletesMaskAndContent();
};

void TestMaskWrapperWidget::paintsBlackAtFortyPercent()
{
    // Over a white window the mask shows white darkened by 40 % black.
    QWidget window;
    window.setAttribute(Qt::WA_StyledBackground);
    // The #window selector keeps the white rule off the mask, which as a child would otherwise
    // inherit it.
    window.setStyleSheet(QStringLiteral("QWidget#window { background: white; }"));
    window.setObjectName(QStringLiteral("window"));
    window.resize(200, 120);
    auto *mask = new MaskWrapperWidget(&window);
    mask->setGeometry(window.rect());
    QVERIFY(mask->testAttribute(Qt::WA_StyledBackground));
    QVERIFY(mask->hasMouseTracking());
    const QImage image = window.grab().toImage();
    for (const QPoint &p : { QPoint(0, 0), QPoint(100, 60), QPoint(199, 119) }) {
        const QColor c = image.pixelColor(p);
        // 255 * 0.6 = 153, with one step of rounding allowed; equal channels rule out a tint.
        QVERIFY2(qAbs(c.red() - 153) <= 1 && c.red() == c.green() && c.green() == c.blue(), qPrintable(c.name()));
    }
}

void TestMaskWrapperWidget::contentSitsInMainLayout()
{
    MaskWrapperWidget mask;
    QHBoxLayout *layout = mask.getMainLayout();
    QCOMPARE(mask.layout(), layout);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->spacing(), 0);
    mask.resize(300, 200);
    auto *panel = new QWidget;
    panel->setFixedSize(100, 50);
    layout->addWidget(panel, 0, Qt::AlignCenter);
    mask.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mask));
    // Centred: (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75.
    QCOMPARE(panel->geometry(), QRect(100, 75, 100, 50));
}

void TestMaskWrapperWidget::closeDeletesMaskAndContent()
{
    QWidget window;
    window.resize(300, 200);
    QPointer<MaskWrapperWidget> mask = new MaskWrapperWidget(&window);
    QPointer<QWidget> panel = new QWidget;
    mask->getMainLayout()->addWidget(panel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(mask->close());
    QTRY_VERIFY(!mask);
    // addWidget made the panel a child of the mask, so it dies with it.
    QVERIFY(!panel);
}

QTEST_MAIN(TestMaskWrapperWidget)
#include "tst_maskwrapperwidget.moc"
