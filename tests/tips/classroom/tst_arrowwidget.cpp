#include "tips/classroom/ArrowWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Frame image 460 x 80 device pixels at scale 2: margins 6, 14, 6, 7, the arrow
// 12 wide after 103, solid dark below the arrow band.
constexpr int kLeft = 6;
constexpr int kArrow = 12;
const QColor kDark(50, 50, 50);

struct Setup {
    QWidget anchor;
    ArrowWidget menu;

    explicit Setup(const QPoint &anchorPos, int menuWidth = 201)
    {
        anchor.setGeometry(QRect(anchorPos, QSize(100, 30)));
        anchor.show();
        menu.setStyleSheet(QStringLiteral("QMenu{background:transparent;border:none;}"));
        menu.addAction(QStringLiteral("Copy"));
        menu.addAction(QStringLiteral("Paste"));
        menu.setFixedWidth(menuWidth);
        menu.bindToWidget(&anchor);
    }
    QRect anchorRect() const { return QRect(anchor.mapToGlobal(QPoint(0, 0)), anchor.size()); }
    int leftStretch() const { return (menu.width() - 2 * kLeft - kArrow) / 2; }
    int expectedX() const { return anchorRect().center().x() - (kLeft + leftStretch() + kArrow / 2); }
};

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestArrowWidget : public QObject
{
    Q_OBJECT

private slots:
    void opensBelowWithArrowOverCentre();
    void flipsAboveWithoutRoomBelow();
    void otherPreferencesMeanAbove_data();
    void otherPreferencesMeanAbove();
    void opensBelowWithoutRoomAbove();
    void arrowSlidesAtScreenBorder();
    void noAnchorNoParentStaysClosed();
    void destroyedAnchorFallsBackToParent();
    void anchorOffEveryScreenStillOpens();
    void noFrameBeforeFirstPopup();
};

void TestArrowWidget::opensBelowWithArrowOverCentre()
{
    Setup s(QPoint(300, 100));
    s.menu.popup(4, 6);
    QVERIFY(s.menu.isVisible());
    QCOMPARE(s.menu.pos(), QPoint(s.expectedX(), s.anchorRect().bottom() + 6));
    // An odd free width gives the extra pixel to the right: 201 - 24 = 177, 88 left.
    QCOMPARE(s.leftStretch(), 88);
    const QImage image = s.menu.grab().toImage();
    const int arrowMiddle = kLeft + s.leftStretch() + kArrow / 2;
    QCOMPARE(image.pixelColor(arrowMiddle, 12).rgb(), kDark.rgb());
    QCOMPARE(image.pixelColor(arrowMiddle - 10, 4).alpha(), 0);
    QCOMPARE(image.pixelColor(arrowMiddle, s.menu.height() - 3).rgb(), kDark.rgb());
}

void TestArrowWidget::flipsAboveWithoutRoomBelow()
{
    Setup s(QPoint(300, available().bottom() - 40));
    s.menu.popup(4, 6);
    QCOMPARE(s.menu.pos(), QPoint(s.expectedX(), s.anchorRect().top() - 4 - s.menu.height()));
    const QImage image = s.menu.grab().toImage();
    const int arrowMiddle = kLeft + s.leftStretch() + kArrow / 2;
    QCOMPARE(image.pixelColor(arrowMiddle, s.menu.height() - 12).rgb(), kDark.rgb());
    QCOMPARE(image.pixelColor(arrowMiddle - 10, s.menu.height() - 4).alpha(), 0);
    QCOMPARE(image.pixelColor(arrowMiddle - 10, 3).rgb(), kDark.rgb());
}

void TestArrowWidget::otherPreferencesMeanAbove_data()
{
    QTest::addColumn<int>("edge");
    QTest::newRow("top") << int(Qt::TopEdge);
    QTest::newRow("left") << int(Qt::LeftEdge);
    QTest::newRow("right") << int(Qt::RightEdge);
}

void TestArrowWidget::otherPreferencesMeanAbove()
{
    QFETCH(int, edge);
    Setup s(QPoint(300, 300));
    s.menu.setPrefer(Qt::Edge(edge));
    s.menu.popup(4, 6);
    QCOMPARE(s.menu.pos(), QPoint(s.expectedX(), s.anchorRect().top() - 4 - s.menu.height()));
}

void TestArrowWidget::opensBelowWithoutRoomAbove()
{
    Setup s(QPoint(300, available().top() + 10));
    s.menu.setPrefer(Qt::TopEdge);
    s.menu.popup(4, 6);
    QCOMPARE(s.menu.pos(), QPoint(s.expectedX(), s.anchorRect().bottom() + 6));
}

void TestArrowWidget::arrowSlidesAtScreenBorder()
{
    Setup s(QPoint(available().right() - 120, 100));
    const int overflow = s.expectedX() + s.menu.width() - 1 - available().right();
    QVERIFY(overflow > 0 && overflow < s.leftStretch());
    s.menu.popup(4, 6);
    // The menu ends at the screen border and the arrow still points at the centre.
    QCOMPARE(s.menu.geometry().right(), available().right());
    const int arrowMiddle = s.anchorRect().center().x() - s.menu.x();
    const QImage image = s.menu.grab().toImage();
    QCOMPARE(image.pixelColor(arrowMiddle, 12).rgb(), kDark.rgb());
    QCOMPARE(image.pixelColor(arrowMiddle - 10, 4).alpha(), 0);
}

void TestArrowWidget::noAnchorNoParentStaysClosed()
{
    ArrowWidget menu;
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(4, 6);
    QVERIFY(!menu.isVisible());
}

void TestArrowWidget::destroyedAnchorFallsBackToParent()
{
    QWidget parent;
    parent.setGeometry(200, 200, 120, 40);
    parent.show();
    ArrowWidget menu(&parent);
    menu.addAction(QStringLiteral("Copy"));
    menu.setFixedWidth(201);
    auto *anchor = new QWidget;
    anchor->setGeometry(500, 500, 10, 10);
    menu.bindToWidget(anchor);
    delete anchor;
    menu.popup(4, 6);
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.y(), parent.geometry().bottom() + 6);
}

void TestArrowWidget::anchorOffEveryScreenStillOpens()
{
    Setup s(QPoint(-5000, -5000));
    s.menu.popup(4, 6);
    QVERIFY(s.menu.isVisible());
}

void TestArrowWidget::noFrameBeforeFirstPopup()
{
    Setup s(QPoint(300, 100));
    const QImage image = s.menu.grab().toImage();
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
    QCOMPARE(image.pixelColor(s.menu.width() / 2, 12).alpha(), 0);
}

QTEST_MAIN(TestArrowWidget)
#include "tst_arrowwidget.moc"
