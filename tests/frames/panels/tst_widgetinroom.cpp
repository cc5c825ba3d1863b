#include "frames/panels/ActionImages.h"
#include "frames/panels/DialogInRoom.h"
#include "frames/panels/QMoveHandler.h"
#include "frames/panels/StraightLine.h"
#include "frames/panels/WidgetInRoom.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"
#include "StyleSheetFactory.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(ActionImages)

namespace {

// Opens the frame's protected parts to the test.
class Frame : public WidgetInRoom
{
public:
    using WidgetInRoom::WidgetInRoom;
    QToolButton *closeButton() const { return m_closeBtn; }
    QWidget *titleWidget() const { return m_titleWidget; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QHBoxLayout *buttonRow() const { return m_titleBtnLayout; }
    QVBoxLayout *contentLayout() { return &m_contentLayout; }
};

// A panel that takes the close button's click for itself.
class OwnClosePanel : public WidgetInRoom
{
public:
    using WidgetInRoom::WidgetInRoom;
    int closeRequests = 0;

protected:
    void onCloseTriggered() override { ++closeRequests; }
};

class Dialog : public DialogInRoom
{
public:
    using DialogInRoom::DialogInRoom;
    QToolButton *closeButton() const { return m_closeBtn; }
    QHBoxLayout *buttonRow() const { return m_titleBtnLayout; }
    QLabel *titleLabel() const { return m_titleLabel; }
};

QList<QWidget *> rowWidgets(QHBoxLayout *row)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < row->count(); ++i)
        widgets.append(row->itemAt(i)->widget());
    return widgets;
}

int moveHandlerCount(QWidget *frame)
{
    return frame->findChildren<QMoveHandler *>(QString(), Qt::FindDirectChildrenOnly).size();
}

void sendMouse(
    QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void dragBy(QWidget *handle, const QPoint &local, const QPoint &travel)
{
    const QPoint start = handle->mapToGlobal(local);
    sendMouse(handle, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseMove, start + travel, Qt::NoButton, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseButtonRelease, start + travel, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestWidgetInRoom : public QObject
{
    Q_OBJECT

private slots:
    void testActionImages_data()
    {
        QTest::addColumn<ActionImages>("images");
        QTest::addColumn<QStringList>("states"); // normal, hover, disabled, checked, checkedHover, checkedDisabled

        const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
        const QString d = QStringLiteral("D"), e = QStringLiteral("E"), f = QStringLiteral("F");
        QTest::newRow("six") << ActionImages(a, b, c, d, e, f) << QStringList { a, b, c, d, e, f };
        QTest::newRow("three") << ActionImages(a, b, c) << QStringList { a, b, c, b, b, c };
        QTest::newRow("four") << ActionImages(a, b, c, d) << QStringList { a, b, a, c, d, c };
        QTest::newRow("two") << ActionImages(a, b) << QStringList { a, b, a, b, b, b };
    }
    void testActionImages()
    {
        QFETCH(ActionImages, images);
        QFETCH(QStringList, states);
        QCOMPARE((QStringList { images.normal(), images.hover(), images.disabled(), images.checked(),
                     images.checkedHover(), images.checkedDisabled() }),
            states);
    }

    void testStraightLine()
    {
        StraightLine line(StraightLine::normalColor);
        QCOMPARE(line.height(), 1);
        QCOMPARE(line.minimumHeight(), 1);
        QCOMPARE(line.maximumHeight(), 1);
        QVERIFY(line.testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(line.styleSheet(), QStringLiteral("QWidget{background: rgba(255,255,255,15)}"));
        QCOMPARE(StraightLine::lightColor, QColor(0x42, 0x42, 0x42, 0xFF));
    }

    void testPopupMode()
    {
        QWidget parent;
        Frame frame(true, &parent, false);
        QVERIFY(frame.isWindow());
        QCOMPARE(frame.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(frame.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(frame.layout()->contentsMargins(), QMargins(1, 1, 1, 1));
        QCOMPARE(moveHandlerCount(&frame), 0);
        QCOMPARE(frame.styleSheet(), StyleSheetFactory::classroomStyleSheetInstance()->defaultStyleSheet());

        frame.setMoveScope(QRect(0, 0, 800, 600));
        QCOMPARE(moveHandlerCount(&frame), 0);
    }

    // A pop-up's window flags change once, frameless included: each change
    // polishes the whole tree again, with every style-sheet picture loaded anew.
    void testPopupFlagsChangeOnce()
    {
        KivTest::StyleChanges changes;
        QWidget parent;
        Frame frame(true, &parent, false);
        // Two as it joins the frame and takes its own sheet, two for the one
        // polish of the tree that the frame's change of flags brings.
        QCOMPARE(changes.of(frame.closeButton()), 4);
    }

    void testPopupPaintsDarkWithOutline()
    {
        Frame frame(true, nullptr, false);
        frame.resize(300, 100);
        const QImage image = frame.grab().toImage();
        QCOMPARE(image.size(), QSize(300, 100));
        QCOMPARE(image.pixelColor(100, 80), QColor(QStringLiteral("#2f2f2f")));
        QCOMPARE(image.pixelColor(0, 60), QColor(QStringLiteral("#3f3f3f")));
        QCOMPARE(image.pixelColor(299, 60), QColor(QStringLiteral("#3f3f3f")));
        QCOMPARE(image.pixelColor(100, 99), QColor(QStringLiteral("#3f3f3f")));
    }

    void testEmbeddedMode()
    {
        QWidget parent;
        parent.resize(800, 600);
        Frame frame(false, &parent, false);
        QVERIFY(!frame.isWindow());
        QVERIFY(frame.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(frame.testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(frame.layout()->contentsMargins(), QMargins(12, 10, 12, 14));
        QCOMPARE(moveHandlerCount(&frame), 1);
    }

    void testEmbeddedPaintsShadowNinePatch()
    {
        // The background image has a 12, 10, 12, 14 shadow around a body
        // outlined in #3f3f3f; the frame's margins plus one pixel keep that
        // outline unstretched at the frame's edges.
        QWidget parent;
        parent.resize(400, 300);
        Frame frame(false, &parent, false);
        frame.setGeometry(0, 0, 300, 200);
        const QImage image = frame.grab().toImage();
        QCOMPARE(image.pixelColor(150, 185), QColor(QStringLiteral("#3f3f3f")));
        QCOMPARE(image.pixelColor(287, 150), QColor(QStringLiteral("#3f3f3f")));
        QCOMPARE(image.pixelColor(150, 184), QColor(QStringLiteral("#2f2f2f")));
        QVERIFY(image.pixelColor(150, 195) != QColor(QStringLiteral("#3f3f3f")));
    }

    void testDialogPaintsBodyOfBackground()
    {
        Dialog dialog;
        dialog.resize(300, 200);
        const QImage image = dialog.grab().toImage();
        QCOMPARE(image.pixelColor(0, 150), QColor(QStringLiteral("#3f3f3f")));
        QCOMPARE(image.pixelColor(299, 150), QColor(QStringLiteral("#3f3f3f")));
        QCOMPARE(image.pixelColor(150, 150), QColor(QStringLiteral("#2f2f2f")));
    }

    void testEmbeddedFrameDragsByTitleWithinScope()
    {
        QWidget parent;
        parent.resize(800, 600);
        Frame frame(false, &parent, false);
        frame.setGeometry(100, 100, 300, 200);
        frame.setMoveScope(QRect(0, 0, 800, 600));

        dragBy(frame.titleWidget(), QPoint(30, 10), QPoint(40, 20));
        QCOMPARE(frame.pos(), QPoint(140, 120));

        // The content area is no handle.
        auto *content = new QWidget(&frame);
        frame.contentLayout()->addWidget(content);
        content->setGeometry(12, 40, 276, 140);
        dragBy(content, QPoint(10, 10), QPoint(40, 20));
        QCOMPARE(frame.pos(), QPoint(140, 120));

        // Pushed back at the scope's right edge.
        dragBy(frame.titleWidget(), QPoint(30, 10), QPoint(600, 0));
        QCOMPARE(frame.geometry().right(), 799);
    }

    void testSecondEmbeddingKeepsOneMoveHandler()
    {
        QWidget parent;
        parent.resize(800, 600);
        Frame frame(false, &parent, false);
        frame.setGeometry(100, 100, 300, 200);
        frame.setPopup(false);
        QCOMPARE(moveHandlerCount(&frame), 1);

        // One drag step moves the frame by the pointer's travel, not twice that.
        dragBy(frame.titleWidget(), QPoint(30, 10), QPoint(15, 5));
        QCOMPARE(frame.pos(), QPoint(115, 105));
    }

    void testSwitchingModes()
    {
        QWidget parent;
        Frame frame(false, &parent, false);
        frame.setPopup(true);
        QVERIFY(frame.isWindow());
        QCOMPARE(moveHandlerCount(&frame), 0);
        QCOMPARE(frame.layout()->contentsMargins(), QMargins(1, 1, 1, 1));

        frame.setPopup(false);
        QVERIFY(!frame.isWindow());
        QCOMPARE(frame.parentWidget(), &parent);
        QCOMPARE(moveHandlerCount(&frame), 1);
        QCOMPARE(frame.layout()->contentsMargins(), QMargins(12, 10, 12, 14));
    }

    void testNoTitle()
    {
        QWidget parent;
        Frame frame(true, &parent, true);
        QVERIFY(frame.titleWidget()->isHidden());
        auto *line = frame.findChild<StraightLine *>(QStringLiteral("lineBelowTitle"));
        QVERIFY(line);
        QVERIFY(line->isHidden());
        QCOMPARE(moveHandlerCount(&frame), 0);
        QCOMPARE(frame.windowFlags(), QWidget(&parent).windowFlags());
        QVERIFY(!frame.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(frame.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    }

    void testTitleStrip()
    {
        Frame frame(true, nullptr, false);
        QCOMPARE(frame.titleWidget()->height(), WidgetInRoom::kTitleHeight);
        QCOMPARE(frame.titleLabel()->text(), QStringLiteral("ID_widgetinroom_Title"));
        QCOMPARE(frame.titleLabel()->styleSheet(),
            StyleSheetFactory::classroomStyleSheetInstance()->styleSheet(StyleSheetFactory::kTitleLabel));
        QCOMPARE(frame.titleLabel()->height(), 24);
        QCOMPARE(frame.buttonRow()->spacing(), 6);

        auto *line = frame.findChild<StraightLine *>(QStringLiteral("lineBelowTitle"));
        QVERIFY(line);
        QCOMPARE(frame.layout()->indexOf(frame.titleWidget()), 0);
        QCOMPARE(frame.layout()->indexOf(line), 1);
        QCOMPARE(frame.layout()->itemAt(2)->layout(), frame.contentLayout());
    }

    void testCloseButton()
    {
        Frame frame(true, nullptr, false);
        QToolButton *close = frame.closeButton();
        QCOMPARE(close->accessibleName(), QStringLiteral("close"));
        QCOMPARE(close->size(), QSize(24, 24));
        QCOMPARE(close->styleSheet(),
            QStringLiteral("QToolButton{background: transparent; border: none; "
                           "image:url(:/images/classroom/button/widget_close.svg); margin: 4px 4px 4px 4px;}"
                           "QToolButton:hover{image:url(:/images/classroom/button/widget_close_hover.svg);}"
                           "QToolButton:disabled{image:url(:/images/classroom/button/widget_close_disabled.svg);}"
                           "QToolButton:checked{image:url(:/images/classroom/button/widget_close_hover.svg);}"
                           "QToolButton:checked:hover{image:url(:/images/classroom/button/widget_close_hover.svg);}"
                           "QToolButton:checked:disabled{image:url(:/images/classroom/button/"
                           "widget_close_disabled.svg);}"));

        frame.show();
        QSignalSpy closed(&frame, &WidgetInRoom::closed);
        close->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!frame.isVisible());
    }

    void testOverriddenCloseTakesTheClick()
    {
        OwnClosePanel panel(true, nullptr, false);
        panel.show();
        QSignalSpy closed(&panel, &WidgetInRoom::closed);
        auto *close = panel.findChild<QToolButton *>();
        QVERIFY(close);
        QCOMPARE(close->accessibleName(), QStringLiteral("close"));
        close->click();
        QCOMPARE(panel.closeRequests, 1);
        QCOMPARE(closed.count(), 0);
        QVERIFY(panel.isVisible());
    }

    void testTitleButtonsGoLeftOfEarlierOnes()
    {
        Frame frame(true, nullptr, false);
        const ActionImages images(QStringLiteral(":/a.svg"), QStringLiteral(":/b.svg"));
        QToolButton *first = frame.addTitleButton(images);
        QToolButton *second = frame.addTitleButton(images);
        QToolButton *third = frame.addTitleButton(images);
        QCOMPARE(rowWidgets(frame.buttonRow()), (QList<QWidget *> { third, second, first, frame.closeButton() }));

        QCheckBox *check = frame.addTitleCheckBox();
        QWidget *separator = frame.addTitleSeparator();
        QCOMPARE(rowWidgets(frame.buttonRow()).mid(0, 3), (QList<QWidget *> { separator, check, third }));
        QVERIFY(frame.isAncestorOf(check));
    }

    void testTitleButtonImages()
    {
        Frame frame(true, nullptr, false);
        QToolButton *button = frame.addTitleButton(ActionImages(QStringLiteral("N"), QStringLiteral("H"),
            QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("CH"), QStringLiteral("CD")));
        QCOMPARE(button->styleSheet(),
            QStringLiteral("QToolButton{background: transparent; border: none; image:url(N); "
                           "margin: 4px 4px 4px 4px;}QToolButton:hover{image:url(H);}"
                           "QToolButton:disabled{image:url(D);}QToolButton:checked{image:url(C);}"
                           "QToolButton:checked:hover{image:url(CH);}"
                           "QToolButton:checked:disabled{image:url(CD);}"));

        QToolButton *plain = frame.addTitleButton(ActionImages());
        QCOMPARE(plain->size(), QSize(24, 24));
        QVERIFY(plain->styleSheet().isEmpty());
        QVERIFY(frame.isAncestorOf(plain));
    }

    void testTitleSeparator()
    {
        Frame frame(true, nullptr, false);
        auto *separator = qobject_cast<QFrame *>(frame.addTitleSeparator());
        QVERIFY(separator);
        QCOMPARE(separator->frameShape(), QFrame::VLine);
        QCOMPARE(separator->frameShadow(), QFrame::Plain);
        QCOMPARE(separator->size(), QSize(1, 10));
        QCOMPARE(
            separator->styleSheet(), QStringLiteral("border:none; background: #1AFFFFFF; margin: 0px 0px 0px 0px;"));
    }

    void testDialogFrame()
    {
        Dialog dialog;
        QVERIFY(dialog.isWindow());
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("ID_widgetinroom_Title"));
        QCOMPARE(dialog.buttonRow()->spacing(), 10);
        QCOMPARE(rowWidgets(dialog.buttonRow()), (QList<QWidget *> { dialog.closeButton() }));

        QToolButton *close = dialog.closeButton();
        QCOMPARE(close->size(), QSize(22, 22));
        QCOMPARE(close->contentsMargins(), QMargins(6, 6, 6, 6));
        QCOMPARE(close->styleSheet(),
            QStringLiteral("QToolButton{background: transparent; border: none; "
                           "image:url(:/images/classroom/button/close_normal.svg); margin: 6px;}"
                           "QToolButton:hover{image:url(:/images/classroom/button/close_hover.svg);}"
                           "QToolButton:disabled{image:url(:/images/classroom/button/close_disabled.svg);}"
                           "QToolButton:checked{image:url(:/images/classroom/button/close_hover.svg);}"
                           "QToolButton:checked:hover{image:url(:/images/classroom/button/close_hover.svg);}"
                           "QToolButton:checked:disabled{image:url(:/images/classroom/button/close_disabled.svg);}"));

        auto *extra = new QToolButton(&dialog);
        QCOMPARE(dialog.addTitleButton(extra, ActionImages()), extra);
        QCOMPARE(rowWidgets(dialog.buttonRow()), (QList<QWidget *> { extra, close }));
        QVERIFY(extra->styleSheet().isEmpty());
    }

    void testDialogRefusesNullButton()
    {
        Dialog dialog;
        MessageCapture capture;
        QCOMPARE(dialog.addTitleButton(nullptr, ActionImages(QStringLiteral("N"), QStringLiteral("H"))),
            static_cast<QWidget *>(nullptr));
        QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("[DialogInRoom] addTitleButton: null button")));
        QCOMPARE(dialog.buttonRow()->count(), 1);
    }

    void testDialogCloseButtonRejects()
    {
        Dialog dialog;
        dialog.show();
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.closeButton()->click();
        QCOMPARE(rejected.count(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void testFramesPaintWithoutWarnings()
    {
        MessageCapture capture;
        QWidget parent;
        parent.resize(400, 300);
        Frame embedded(false, &parent, false);
        embedded.setGeometry(20, 20, 300, 200);
        Frame bare(false, &parent, true);
        bare.setGeometry(20, 20, 300, 200);
        Dialog dialog;
        dialog.resize(300, 200);
        QVERIFY(!parent.grab().isNull());
        QVERIFY(!dialog.grab().isNull());
        KIV_VERIFY_NO_PROBLEMS(capture);
    }
};

QTEST_MAIN(TestWidgetInRoom)
#include "tst_widgetinroom.moc"
