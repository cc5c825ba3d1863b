/*
 * Tests the KivTitleWidget bar alone and the KivDialog frame that puts this bar above a content
 * widget. The title tests check texts, styles and flags, while the later ones follow closing in
 * both directions: the close button asks the content first, and the end of either content or
 * dialog takes the other along or closes it. Sizes follow from a bar 24 pixels high and a dialog
 * fixed to its content. Tests that click or drag show the window first, since input needs a
 * visible target.
 */
#include "basic/popups/KivDialog.h"
#include "basic/popups/KivTitleWidget.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Content that can veto closing. An ignored close event makes QWidget::close() return false and
// leaves the widget open, which lets a test see whether the dialog respects the refusal.
class StubbornContent : public QWidget
{
public:
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuse)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }
};

// The content is created without a parent; the dialog it is handed to takes charge of deleting it,
// as destroyingDialogDeletesContent checks.
QWidget *makeContent(int w, int h)
{
    auto *content = new QWidget;
    content->resize(w, h);
    return content;
}

// Finds a button by object name, so renaming it in the bar breaks these tests: findChild then
// returns null and the callers use the result unchecked.
QToolButton *button(QWidget &bar, const char *name)
{
    return bar.findChild<QToolButton *>(QLatin1String(name));
}

} // namespace

class TestKivDialog : public QObject
{
    Q_OBJECT

private slots:
    void titleBarConstruction();
    void titleTextReachesWindow();
    void titleStyles_data();
    void titleStyles();
    void barWithoutParentMinimisesItself();
    void dialogSizesToContent();
    void minimiseAndFramelessFlags_data();
    void minimiseAndFramelessFlags();
    void paintsDarkBodyAndOutline();
    void closeButtonClosesThroughContent();
    void refusingContentKeepsDialogOpen();
    void destroyingContentClosesDialog();
    void destroyingDialogDeletesContent();
};

void TestKivDialog::titleBarConstruction()
{
    KivTitleWidget bar;
    QCOMPARE(bar.objectName(), QStringLiteral("KivTitleWidget"));
    QCOMPARE(bar.minimumHeight(), 24);
    QCOMPARE(bar.maximumHeight(), 24);
    QVERIFY(bar.findChild<QWidget *>(QStringLiteral("w_title"))->styleSheet().contains(QLatin1String("6px")));
    QToolButton *close = button(bar, "closeButton");
    QCOMPARE(close->size(), QSize(24, 24));
    QCOMPARE(close->iconSize(), QSize(24, 24));
    QVERIFY(close->styleSheet().contains(QLatin1String(":/utils/images/close_pressed.svg")));
    // isHidden() is used because the bar has not been shown yet. isVisible() would be false for
    // every child at this point, whereas isHidden() tells whether the button itself was hidden.
    QVERIFY(button(bar, "minimizeButton")->isHidden());
    bar.setMinimizeButtonVisible(true);
    QVERIFY(!button(bar, "minimizeButton")->isHidden());

    QSignalSpy closed(&bar, &KivTitleWidget::signalClose);
    bar.show();
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
}

void TestKivDialog::titleTextReachesWindow()
{
    KivDialog dialog(makeContent(400, 300), QStringLiteral("Devices"), false, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Devices"));
    dialog.setTitleText(QStringLiteral("Camera"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Camera"));
    QCOMPARE(dialog.titleWidget()->findChild<QLabel *>(QStringLiteral("titleText"))->text(), QStringLiteral("Camera"));
}

void TestKivDialog::titleStyles_data()
{
    QTest::addColumn<bool>("inClassroom");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QString>("barPart");
    QTest::addColumn<QString>("closePart");
    // In the classroom row the icon size is 0 x 0, so the visible cross comes from the style
    // sheet's image alone; the button still keeps its 24 x 24 area.
    QTest::newRow("classroom") << true << QSize(0, 0) << "transparent"
                               << "padding: 4px;image: url(:/images/TitleBar/widget_close.svg)";
    QTest::newRow("normal") << false << QSize(24, 24) << "rgb(68, 70, 85)"
                            << "image: url(:/utils/images/close.svg)";
}

void TestKivDialog::titleStyles()
{
    QFETCH(bool, inClassroom);
    QFETCH(QSize, iconSize);
    QFETCH(QString, barPart);
    QFETCH(QString, closePart);
    KivDialog dialog(makeContent(200, 100), QStringLiteral("T"), false, true);
    // Switching to the opposite style first proves that the second call replaces everything the
    // first one set. The classroom row, for instance, goes from normal to classroom.
    dialog.setTitleStyle(!inClassroom);
    dialog.setTitleStyle(inClassroom);
    KivTitleWidget *bar = dialog.titleWidget();
    QToolButton *close = button(*bar, "closeButton");
    QCOMPARE(close->iconSize(), iconSize);
    QCOMPARE(close->size(), QSize(24, 24));
    QVERIFY(close->styleSheet().contains(closePart));
    const QString barSheet = bar->findChild<QWidget *>(QStringLiteral("w_title"))->styleSheet();
    QVERIFY(barSheet.contains(barPart));
    QVERIFY(barSheet.contains(inClassroom ? QLatin1String("radius: 6px") : QLatin1String("radius: 3px")));
}

void TestKivDialog::barWithoutParentMinimisesItself()
{
    KivTitleWidget bar;
    bar.setMinimizeButtonVisible(true);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QTest::mouseClick(button(bar, "minimizeButton"), Qt::LeftButton);
    QTRY_VERIFY(bar.isMinimized());
}

void TestKivDialog::dialogSizesToContent()
{
    QWidget *content = makeContent(400, 300);
    KivDialog dialog(content, QStringLiteral("Devices"), false, true);
    // The height is the content's 300 plus 24 for the bar. Equal minimum and maximum sizes mean
    // that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), QSize(400, 324));
    QCOMPARE(dialog.maximumSize(), QSize(400, 324));
    // With this attribute, closing the content also destroys it, and the closing tests below build
    // on that.
    QVERIFY(content->testAttribute(Qt::WA_DeleteOnClose));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Once laid out, the content is two pixels smaller each way than it asked to be. Across the
    // width these are the outline columns at the left and right edge, which the content must not
    // cover.
    QCOMPARE(content->size(), QSize(398, 298));
    QCOMPARE(dialog.titleWidget()->geometry().topLeft(), QPoint(0, 0));
}

void TestKivDialog::minimiseAndFramelessFlags_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("titleHeight");
    QTest::addColumn<bool>("dragMoves"); // the window follows a drag at y = 12
    QTest::newRow("title area") << false << true << true;
    QTest::newRow("no title area") << true << false << false;
}

void TestKivDialog::minimiseAndFramelessFlags()
{
    QFETCH(bool, minimise);
    QFETCH(bool, titleHeight);
    QFETCH(bool, dragMoves);
    KivDialog dialog(makeContent(400, 300), QStringLiteral("Devices"), minimise, titleHeight);
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.property("framelessTheme").toString(), QStringLiteral("dark"));
    QCOMPARE(!button(*dialog.titleWidget(), "minimizeButton")->isHidden(), minimise);

    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The events go to the QWindow rather than to a widget, so they take the path of real input
    // and Qt picks the receiver itself. At y = 12 the pointer is in the middle of the 24 pixel
    // bar.
    QWindow *window = dialog.windowHandle();
    // The start is read after the window is exposed, because the window system may not have
    // honoured move(100, 100) exactly.
    const QPoint start = dialog.pos();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(150, 12));
    QTest::mouseMove(window, QPoint(180, 12));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(180, 12));
    QCoreApplication::processEvents();
    // The pointer travels 30 pixels to the right, but only the direction is compared, not the
    // distance.
    QCOMPARE(dialog.pos().x() > start.x(), dragMoves);
}

void TestKivDialog::paintsDarkBodyAndOutline()
{
    KivDialog dialog(makeContent(200, 100), QStringLiteral("T"), false, true);
    const QImage image = dialog.grab().toImage();
    // The dialog is 200 x 124, so y = 60 lies well below the bar. The samples are the left, right
    // and bottom outline and then one point in the body. They are image pixels, equal to widget
    // pixels at a device pixel ratio of 1.
    QCOMPARE(image.pixelColor(0, 60), QColor(0x3f, 0x3f, 0x3f));
    QCOMPARE(image.pixelColor(image.width() - 1, 60), QColor(0x3f, 0x3f, 0x3f));
    QCOMPARE(image.pixelColor(100, image.height() - 1), QColor(0x3f, 0x3f, 0x3f));
    QCOMPARE(image.pixelColor(100, 60), QColor(0x2f, 0x2f, 0x2f));
}

void TestKivDialog::closeButtonClosesThroughContent()
{
    // QPointer turns null when the widget dies. Deletion through WA_DeleteOnClose is deferred to
    // the event loop, hence the QTRY checks instead of immediate ones.
    QPointer<QWidget> content = makeContent(200, 100);
    KivDialog dialog(content, QStringLiteral("T"), false, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button(*dialog.titleWidget(), "closeButton"), Qt::LeftButton);
    QTRY_VERIFY(!content);
    QTRY_VERIFY(!dialog.isVisible());
}

void TestKivDialog::refusingContentKeepsDialogOpen()
{
    auto *content = new StubbornContent;
    content->resize(200, 100);
    KivDialog dialog(content, QStringLiteral("T"), false, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button(*dialog.titleWidget(), "closeButton"), Qt::LeftButton);
    // Pending events get a chance to close the dialog before the check. QTRY_VERIFY would not help
    // here, since it succeeds at once when the dialog is still visible.
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    QVERIFY(content->isVisible());
}

void TestKivDialog::destroyingContentClosesDialog()
{
    QWidget *content = makeContent(200, 100);
    KivDialog dialog(content, QStringLiteral("T"), false, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The content goes away without any close event. The dialog has to react during the deletion
    // itself, as the next check does not wait; it lives on the stack, so closing must not delete
    // it.
    delete content;
    QVERIFY(!dialog.isVisible());
}

void TestKivDialog::destroyingDialogDeletesContent()
{
    QPointer<QWidget> content = makeContent(200, 100);
    auto *dialog = new KivDialog(content, QStringLiteral("T"), false, true);
    dialog->show();
    delete dialog;
    // The content must already be gone when the dialog's destructor returns, with no event loop
    // turn in between.
    QVERIFY(!content);
}

QTEST_MAIN(TestKivDialog)
#include "tst_kivdialog.moc"
