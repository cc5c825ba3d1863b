/*
 * Checks the dialog for each title type: what the close button does, which title elements exist,
 * and how the window reacts to size and state changes. The close button either closes the dialog,
 * closes the centre widget or only emits closeBtnClicked, depending on setCenterWidget() and
 * setSendCloseStatus(). Buttons are found by their class and properties, since the built-in ones
 * are reached without object names. Most tests show the dialog first, because visibility and
 * positions mean little before that. Each test builds its own dialogs and shares nothing but the
 * constant list of types.
 */
#include "frames/KivCustomNormalDialog.h"
#include "frames/MinMaxCloseTitleBarView.h"
#include "frames/TitleBarView.h"

#include "MessageCapture.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Lets the title type be stored in a table column; the declaration must be at global scope.
Q_DECLARE_METATYPE(KivCustomNormalDialog::Type)

namespace {

using Dialog = KivCustomNormalDialog;

// The built-in maximise button is the checkable tool button, the close button the other one.
QToolButton *toolButtonOf(const Dialog &dialog, bool checkable)
{
    // The search covers all levels, since the buttons may sit in a title widget or directly on the
    // dialog. Null means that the title type has no such button.
    const auto buttons = dialog.findChildren<QToolButton *>();
    for (QToolButton *b : buttons) {
        if (b->isCheckable() == checkable)
            return b;
    }
    return nullptr;
}

QToolButton *closeButtonOf(const Dialog &dialog)
{
    return toolButtonOf(dialog, false);
}

QToolButton *maxButtonOf(const Dialog &dialog)
{
    return toolButtonOf(dialog, true);
}

void showAndWait(QWidget &w)
{
    w.show();
    // QVERIFY returns from this helper only. The failure is recorded, but the calling test runs on
    // to its next check.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// Counts the close events a widget receives.
class CloseCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        // Returning false lets the event go on to the widget, so counting does not change what
        // happens.
        return false;
    }
};

// Problems other than the offscreen plugin's notice about window size limits.
QStringList realProblems(const MessageCapture &capture)
{
    // Works on a copy and drops only messages that match the notice in full; other messages stay
    // in the list.
    QStringList problems = capture.problems();
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    return problems;
}

// CustomedTitle is not in the list because its title comes from a bar passed in by the caller.
// Tests that want it add a row of their own.
const QList<Dialog::Type> kBuiltInTypes
    = { Dialog::TitleType1, Dialog::TitleType2, Dialog::TitleType3, Dialog::TitleType4, Dialog::TitleType5,
          Dialog::TitleType6, Dialog::TitleType7, Dialog::TitleType8, Dialog::TitleType9 };

} // namespace

// QtTest finds the tests through the meta-object, so a new test must be declared under the private
// slots to run.
class TestKivCustomNormalDialog : public QObject {
    Q_OBJECT

private slots:
    void testFirstConstructorIgnoresBar();
    void testFramelessAndStyled();
    void testCloseLogic_data();
    void testCloseLogic();
    void testEveryTitleTypeRunsCloseLogic_data();
    void testEveryTitleTypeRunsCloseLogic();
    void testDestroyingCentreWidgetClosesDialog_data();
    void testDestroyingCentreWidgetClosesDialog();
    void testSecondCentreWidgetIsTheOneClosed();
    void testDeletingDialogDoesNotCloseItHalfDestroyed();
    void testFloatingCloseButtonPosition();
    void testCustomBarMinMaxIgnored();
    void testCustomBarWithoutBar();
    void testMaxButtonFollowsWindowState_data();
    void testMaxButtonFollowsWindowState();
    void testMaxButtonClicks();
    void testExecResults();
    void testCloseButtonVisibility_data();
    void testCloseButtonVisibility();
    void testMissingElementsAreNoOps_data();
    void testMissingElementsAreNoOps();
    void testTitleTexts();
    void testSubTitle();
    void testGoBackAndTitleButtons();
    void testTitleWidgetAndSpacing();
    void testSizes();
    void testTitleBarKeepsItsHeight_data();
    void testTitleBarKeepsItsHeight();
};

void TestKivCustomNormalDialog::testFirstConstructorIgnoresBar()
{
    // The bar lives on the stack and outlives the dialog. Were the dialog to adopt it, the dialog
    // would delete it as a child, which is why its parent must still be null.
    TitleBarView bar;
    Dialog dialog(nullptr, Qt::WindowFlags(), &bar);
    QVERIFY(bar.parentWidget() == nullptr);
    QVERIFY(dialog.titleBarWidget());
    // The only tool button is the close button; this constructor gives no maximise button.
    QCOMPARE(dialog.findChildren<QToolButton *>().size(), 1);
    QVERIFY(!maxButtonOf(dialog));
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
}

void TestKivCustomNormalDialog::testFramelessAndStyled()
{
    Dialog dialog(Dialog::TitleType3, nullptr, Qt::WindowStaysOnTopHint);
    // The frameless flag is added to the flags of the caller and does not replace them.
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dialog.styleSheet().contains(QLatin1String("QDialog{background-color:#FFFFFF")));
    QVERIFY(!dialog.testAttribute(Qt::WA_DeleteOnClose));
    dialog.resize(300, 200);
    showAndWait(dialog);
    // The white background of the style is painted below the title.
    QCOMPARE(dialog.grab().toImage().pixelColor(150, 150), QColor(Qt::white));
}

// centre: 0 none, 1 dialog handles close, 2 widget only, 3 widget only and deleted on close
void TestKivCustomNormalDialog::testCloseLogic_data()
{
    // The columns after sendStatus are results: whether the dialog and the widget are still open
    // after one click, and how often closeBtnClicked was emitted.
    QTest::addColumn<int>("centre");
    QTest::addColumn<bool>("sendStatus");
    QTest::addColumn<bool>("dialogOpen");
    QTest::addColumn<bool>("widgetOpen");
    QTest::addColumn<int>("reported");

    QTest::newRow("no centre closes dialog") << 0 << false << false << false << 0;
    // With the status on, the click is only announced and the owner decides about closing.
    QTest::newRow("no centre, send status reports") << 0 << true << true << false << 1;
    // The dialog disappears as a whole; the centre widget was not closed itself and so counts as
    // open.
    QTest::newRow("dialog-handled closes dialog") << 1 << false << false << true << 0;
    QTest::newRow("dialog-handled, send status reports") << 1 << true << true << true << 1;
    QTest::newRow("widget only closes widget") << 2 << false << true << false << 0;
    // A centre widget that handles its own closing comes first: it is closed and nothing is
    // emitted, although the status is on.
    QTest::newRow("widget only beats send status") << 2 << true << true << false << 0;
    // The click closes just the widget, but the widget is then destroyed, and the end of a centre
    // widget closes the dialog.
    QTest::newRow("widget deleted on close closes dialog") << 3 << false << false << false << 0;
}

void TestKivCustomNormalDialog::testCloseLogic()
{
    QFETCH(int, centre);
    QFETCH(bool, sendStatus);
    QFETCH(bool, dialogOpen);
    QFETCH(bool, widgetOpen);
    QFETCH(int, reported);

    Dialog dialog(Dialog::TitleType3);
    // Turns null by itself when the widget is deleted, so it can be tested after the click.
    QPointer<QWidget> widget;
    if (centre > 0) {
        widget = new QLabel(QStringLiteral("centre"));
        if (centre == 3)
            widget->setAttribute(Qt::WA_DeleteOnClose);
        dialog.setCenterWidget(widget, centre == 1);
    }
    dialog.setSendCloseStatus(sendStatus);
    QSignalSpy closeClicked(&dialog, &Dialog::closeBtnClicked);
    showAndWait(dialog);

    QTest::mouseClick(closeButtonOf(dialog), Qt::LeftButton);
    // Delete-on-close only posts the deletion, and no event loop runs here to carry it out.
    // Without this call the widget would still exist at the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(dialog.isVisible(), dialogOpen);
    // isVisibleTo() tells whether the widget would show if the dialog did. Plain isVisible() would
    // be false in each row that closes the dialog and could not tell a closed widget from an open
    // one.
    QCOMPARE(!widget.isNull() && widget->isVisibleTo(&dialog), widgetOpen);
    QCOMPARE(closeClicked.count(), reported);
    if (centre == 3)
        QVERIFY(widget.isNull());
}

void TestKivCustomNormalDialog::testEveryTitleTypeRunsCloseLogic_data()
{
    QTest::addColumn<Dialog::Type>("type");
    for (Dialog::Type type : kBuiltInTypes)
        QTest::addRow("type %d", int(type)) << type;
    QTest::newRow("customed") << Dialog::CustomedTitle;
}

void TestKivCustomNormalDialog::testEveryTitleTypeRunsCloseLogic()
{
    QFETCH(Dialog::Type, type);
    auto *bar = new TitleBarView;
    Dialog dialog(type, nullptr, Qt::WindowFlags(), bar);
    // Other title types do not take the bar over, so it still belongs to the test. With
    // CustomedTitle the dialog owns it, and deleting it here would remove the title.
    if (type != Dialog::CustomedTitle)
        delete bar;
    dialog.resize(400, 300);
    dialog.setSendCloseStatus(true);
    QSignalSpy closeClicked(&dialog, &Dialog::closeBtnClicked);
    showAndWait(dialog);

    // The bar uses a QPushButton and the built-in titles a QToolButton. The cast gives both
    // branches a common type.
    QAbstractButton *close = type == Dialog::CustomedTitle
        ? static_cast<QAbstractButton *>(dialog.findChild<QPushButton *>(QStringLiteral("closeBtn")))
        : closeButtonOf(dialog);
    QVERIFY(close);
    QVERIFY(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closeClicked.count(), 1);
    QVERIFY(dialog.isVisible());

    // The setting is read at each click: the same button now closes the dialog, and the count
    // stays at 1.
    dialog.setSendCloseStatus(false);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(closeClicked.count(), 1);
}

void TestKivCustomNormalDialog::testDestroyingCentreWidgetClosesDialog_data()
{
    QTest::addColumn<bool>("destroyFirst");
    QTest::newRow("the centre widget") << false;
    QTest::newRow("an earlier centre widget") << true;
}

void TestKivCustomNormalDialog::testDestroyingCentreWidgetClosesDialog()
{
    QFETCH(bool, destroyFirst);
    Dialog dialog(Dialog::TitleType3);
    auto *first = new QLabel(QStringLiteral("first"));
    auto *second = new QLabel(QStringLiteral("second"));
    dialog.setCenterWidget(first, true);
    dialog.setCenterWidget(second, true);
    showAndWait(dialog);
    // The widget is destroyed without being closed first. An earlier centre widget stays connected
    // when a second one is set, so its end closes the dialog too.
    delete (destroyFirst ? first : second);
    QVERIFY(!dialog.isVisible());
}

void TestKivCustomNormalDialog::testSecondCentreWidgetIsTheOneClosed()
{
    Dialog dialog(Dialog::TitleType3);
    auto *first = new QLabel(QStringLiteral("first"));
    auto *second = new QLabel(QStringLiteral("second"));
    // With false, the close button acts on the centre widget and not on the dialog. The second
    // call replaces the first widget as its target, while both remain in the layout.
    dialog.setCenterWidget(first, false);
    dialog.setCenterWidget(second, false);
    // Title first, then the centre widgets in the order given.
    QCOMPARE(dialog.layout()->indexOf(dialog.titleBarWidget()), 0);
    QCOMPARE(dialog.layout()->indexOf(first), 1);
    QCOMPARE(dialog.layout()->indexOf(second), 2);
    showAndWait(dialog);

    QTest::mouseClick(closeButtonOf(dialog), Qt::LeftButton);
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
    QVERIFY(dialog.isVisible());
}

void TestKivCustomNormalDialog::testDeletingDialogDoesNotCloseItHalfDestroyed()
{
    // Declared before the dialog because the filter has to exist until the dialog is gone.
    CloseCounter counter;
    auto *dialog = new Dialog(Dialog::TitleType3);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The centre widget is a child and dies while the dialog is being destroyed. Its end normally
    // closes the dialog, which must not happen at that stage, least of all with delete-on-close
    // set.
    dialog->setCenterWidget(new QLabel(QStringLiteral("centre")), false);
    dialog->installEventFilter(&counter);
    showAndWait(*dialog);
    delete dialog;
    QCOMPARE(counter.count, 0);
}

void TestKivCustomNormalDialog::testFloatingCloseButtonPosition()
{
    Dialog dialog(Dialog::TitleType4);
    auto *centre = new QLabel(QStringLiteral("centre"));
    dialog.setCenterWidget(centre);
    // This type has no title widget; the close button is a direct child of the dialog and is
    // positioned by hand.
    QVERIFY(!dialog.titleBarWidget());
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(1, 1, 1, 1));
    dialog.resize(400, 300);
    showAndWait(dialog);

    QToolButton *close = closeButtonOf(dialog);
    QCOMPARE(close->parentWidget(), &dialog);
    QCOMPARE(close->size(), QSize(30, 24));
    // The button is 30 wide and keeps 12 from the right edge: 400 - 12 - 30 = 358. It is also 12
    // from the top.
    QCOMPARE(close->pos(), QPoint(358, 12));
    // Raised above the centre widget that fills the dialog.
    QCOMPARE(dialog.childAt(370, 20), close);

    dialog.resize(500, 260);
    // The position follows the new width, 500 - 12 - 30 = 458. The smaller height has no
    // influence.
    QTRY_COMPARE(close->pos(), QPoint(458, 12));
    QCOMPARE(dialog.childAt(470, 20), close);
}

void TestKivCustomNormalDialog::testCustomBarMinMaxIgnored()
{
    auto *bar = new MinMaxCloseTitleBarView;
    Dialog dialog(Dialog::CustomedTitle, nullptr, Qt::WindowFlags(), bar);
    // The dialog adopts the bar and puts it at the top of its layout, so the test does not delete
    // it.
    QCOMPARE(bar->parentWidget(), &dialog);
    QCOMPARE(dialog.layout()->indexOf(bar), 0);
    dialog.resize(400, 300);
    showAndWait(dialog);

    // The bar emits its signal for both buttons, but the dialog acts on the close button alone.
    QTest::mouseClick(bar->getMinBtn(), Qt::LeftButton);
    QTest::mouseClick(bar->getMaxBtn(), Qt::LeftButton);
    QCOMPARE(dialog.windowState(), Qt::WindowNoState);
    QVERIFY(dialog.isVisible());

    dialog.setSendCloseStatus(true);
    QSignalSpy closeClicked(&dialog, &Dialog::closeBtnClicked);
    QTest::mouseClick(bar->getCloseBtn(), Qt::LeftButton);
    QCOMPARE(closeClicked.count(), 1);
    QVERIFY(dialog.isVisible());
    dialog.setSendCloseStatus(false);
    QTest::mouseClick(bar->getCloseBtn(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestKivCustomNormalDialog::testCustomBarWithoutBar()
{
    // Without a bar there is no replacement title, so the dialog has neither buttons nor labels.
    Dialog dialog(Dialog::CustomedTitle);
    QVERIFY(dialog.findChildren<QAbstractButton *>().isEmpty());
    QVERIFY(dialog.findChildren<QLabel *>().isEmpty());
}

void TestKivCustomNormalDialog::testMaxButtonFollowsWindowState_data()
{
    QTest::addColumn<Dialog::Type>("type");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("type 0 resizable") << Dialog::TitleType1 << true;
    QTest::newRow("type 5 resizable") << Dialog::TitleType6 << true;
    QTest::newRow("type 0 plain") << Dialog::TitleType1 << false;
    QTest::newRow("type 5 plain") << Dialog::TitleType6 << false;
}

void TestKivCustomNormalDialog::testMaxButtonFollowsWindowState()
{
    QFETCH(Dialog::Type, type);
    QFETCH(bool, resizable);
    // The plain constructor needs its last argument to create a maximise button. The resizable one
    // creates it for these two types without being asked.
    std::unique_ptr<Dialog> dialog(
        resizable ? new Dialog(true, type) : new Dialog(type, nullptr, Qt::WindowFlags(), nullptr, true));
    QToolButton *max = maxButtonOf(*dialog);
    QVERIFY(max);
    showAndWait(*dialog);

    dialog->showMaximized();
    // Here the window is maximised by code and not by a click. Only the resizable dialog carries
    // the new state over to the button.
    QCOMPARE(max->isChecked(), resizable);
    dialog->showNormal();
    QVERIFY(!max->isChecked());
    if (resizable) {
        // Other states leave the button as it is.
        dialog->showMaximized();
        dialog->setWindowState(Qt::WindowMaximized | Qt::WindowActive);
        QVERIFY(max->isChecked());
    }
}

void TestKivCustomNormalDialog::testMaxButtonClicks()
{
    Dialog dialog(Dialog::TitleType1, nullptr, Qt::WindowFlags(), nullptr, true);
    showAndWait(dialog);
    QToolButton *max = maxButtonOf(dialog);
    // A click toggles the button and the window together, even in a plain dialog.
    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(max->isChecked());
    QCOMPARE(dialog.windowState(), Qt::WindowMaximized);
    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(!max->isChecked());
    QCOMPARE(dialog.windowState(), Qt::WindowNoState);

    // Being resizable is not enough for a maximise button; TitleType3 has none.
    Dialog noMax(true, Dialog::TitleType3);
    QVERIFY(!maxButtonOf(noMax));
}

void TestKivCustomNormalDialog::testExecResults()
{
    Dialog dialog(Dialog::TitleType3);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The timer fires once exec() has started its event loop. Calling the slot directly would come
    // too early, as there would be no running loop to end.
    QTimer::singleShot(0, &dialog, &Dialog::onRejectBtnClicked);
    // The reject button ends with 2, not with QDialog::Rejected, which is 0. A caller that
    // compares with Rejected would miss it.
    QCOMPARE(dialog.exec(), 2);
    QTimer::singleShot(0, &dialog, &Dialog::onAcceptBtnClicked);
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toInt(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), 1);
}

// What setTitleCloseButtonVisible(false) hides besides the close button, by title type.
void TestKivCustomNormalDialog::testCloseButtonVisibility_data()
{
    // The flags describe the state after hiding: whether the whole title widget is gone, and
    // whether the title label can no longer be seen. The label can be hidden while the title
    // widget stays, as for TitleType2.
    QTest::addColumn<Dialog::Type>("type");
    QTest::addColumn<bool>("titleBarHidden");
    QTest::addColumn<bool>("titleLabelHidden");
    QTest::newRow("type 0 button row") << Dialog::TitleType1 << false << false;
    QTest::newRow("type 1 title row") << Dialog::TitleType2 << false << true;
    QTest::newRow("type 2 title bar") << Dialog::TitleType3 << true << true;
    // Neither flag is tested for this type, which has no title widget and no title label. The same
    // holds for TitleType5, whose title is a push button.
    QTest::newRow("type 3 only the button") << Dialog::TitleType4 << false << false;
    QTest::newRow("type 4 title row") << Dialog::TitleType5 << false << false;
    QTest::newRow("type 5 title bar") << Dialog::TitleType6 << true << true;
    QTest::newRow("type 6 title bar") << Dialog::TitleType7 << true << true;
    QTest::newRow("type 7 title row") << Dialog::TitleType8 << false << true;
    QTest::newRow("type 8 title row") << Dialog::TitleType9 << false << true;
}

void TestKivCustomNormalDialog::testCloseButtonVisibility()
{
    QFETCH(Dialog::Type, type);
    QFETCH(bool, titleBarHidden);
    QFETCH(bool, titleLabelHidden);
    Dialog dialog(type);
    dialog.setCenterWidget(new QLabel(QStringLiteral("centre")));
    dialog.resize(400, 300);
    showAndWait(dialog);
    QToolButton *close = closeButtonOf(dialog);

    dialog.setTitleCloseButtonVisible(false);
    QVERIFY(dialog.isVisible());
    QVERIFY(!close->isVisible());
    // Types without a title widget return null here and skip the check.
    if (dialog.titleBarWidget())
        QCOMPARE(!dialog.titleBarWidget()->isVisible(), titleBarHidden);
    const auto labels = dialog.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == QLatin1String("centre"))
            QVERIFY(label->isVisible());
    }
    // The text is set only now so that the title label can be recognised by it. It also shows that
    // a new text does not bring a hidden label back.
    dialog.setTitleText(QStringLiteral("title"));
    for (QLabel *label : labels) {
        if (label->text() == QLatin1String("title"))
            QCOMPARE(!label->isVisible(), titleLabelHidden);
    }

    dialog.setTitleCloseButtonVisible(true);
    QVERIFY(close->isVisible());
}

void TestKivCustomNormalDialog::testMissingElementsAreNoOps_data()
{
    QTest::addColumn<Dialog::Type>("type");
    for (Dialog::Type type : kBuiltInTypes)
        QTest::addRow("type %d", int(type)) << type;
    QTest::newRow("customed without bar") << Dialog::CustomedTitle;
    QTest::newRow("customed with bar") << Dialog::CustomedTitle;
    // A value outside the types used here must still give a working dialog, just without title
    // elements.
    QTest::newRow("unknown type") << Dialog::Type(12);
}

void TestKivCustomNormalDialog::testMissingElementsAreNoOps()
{
    QFETCH(Dialog::Type, type);
    // Created before the dialog, so that it is in place for the constructor and for each call that
    // follows.
    MessageCapture capture;
    // Two rows have the same type, and only the row name tells which of them gets a bar. The
    // dialog takes ownership of it.
    ICustomedTitleBar *bar = QByteArray(QTest::currentDataTag()) == "customed with bar" ? new TitleBarView : nullptr;
    Dialog dialog(type, nullptr, Qt::WindowFlags(), bar);
    // No type has all the elements addressed by these calls. A call for an element that does not
    // exist must neither crash nor print a message.
    dialog.setTitleText(QStringLiteral("t"));
    dialog.setSubTitleText(QStringLiteral("s"));
    dialog.setTitleTextStyle(QStringLiteral("QLabel_IMMainStyle_Title"));
    dialog.setTitleTextFontSize(18);
    dialog.setTitleCloseButtonVisible(false);
    dialog.setTitleVisible(false);
    dialog.setTitleWidgetVisible(false);
    dialog.setTitleTextLeftSpacing(12);
    dialog.setTileFixHeight(30);
    dialog.setTitleLabelHeight(40);
    dialog.setCurrentTitleMargin(QMargins(1, 2, 3, 4));
    dialog.setGoBackBtnHide(false);
    dialog.setGoBackBtnDisable(true);
    dialog.setCloseBtnDisable(true);
    dialog.setTitleCanClicked(false);
    dialog.setCurrentMargin(QMargins(2, 2, 2, 2));
    dialog.setCurrentFixSize(320, 240);
    // A smaller minimum set after the fixed size must not shrink the dialog, which is checked
    // below to be 320 by 240.
    dialog.setCurrentMinSize(100, 100);
    showAndWait(dialog);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.size(), QSize(320, 240));
    QCOMPARE(dialog.getTitle5() != nullptr, type == Dialog::TitleType5);
    // Null for TitleType4, TitleType5, a custom title and the unknown type, so callers have to
    // test the result.
    QCOMPARE(dialog.titleBarWidget() != nullptr,
        type == Dialog::TitleType1 || type == Dialog::TitleType2 || type == Dialog::TitleType3
            || type == Dialog::TitleType6 || type == Dialog::TitleType7 || type == Dialog::TitleType8
            || type == Dialog::TitleType9);
    // Despite the 5 in its name, the layout is also available for four other types.
    QCOMPARE(dialog.titleBarLayout5() != nullptr,
        type == Dialog::TitleType1 || type == Dialog::TitleType3 || type == Dialog::TitleType5
            || type == Dialog::TitleType6 || type == Dialog::TitleType7);
    QVERIFY2(realProblems(capture).isEmpty(), qPrintable(realProblems(capture).join(QLatin1Char('\n'))));
}

void TestKivCustomNormalDialog::testTitleTexts()
{
    Dialog floating(Dialog::TitleType4);
    floating.setTitleText(QStringLiteral("ignored"));
    // The text is dropped; no label is created to hold it.
    QVERIFY(floating.findChildren<QLabel *>().isEmpty());

    Dialog goBack(Dialog::TitleType5);
    goBack.setTitleText(QStringLiteral("Folder"));
    // In this type the title is a push button, which is why it has its own accessor.
    QCOMPARE(goBack.getTitle5()->text(), QStringLiteral("Folder"));
    QCOMPARE(goBack.getTitle5()->objectName(), QStringLiteral("pTitleLabel5"));

    Dialog plain(Dialog::TitleType3);
    plain.setTitleText(QStringLiteral("Settings"));
    auto *title = plain.titleBarWidget()->findChild<QLabel *>();
    QCOMPARE(title->text(), QStringLiteral("Settings"));
    QCOMPARE(title->height(), 22);
    plain.setTitleTextFontSize(20);
    // The size is set in pixels, so it has to be read with pixelSize() and not with pointSize().
    QCOMPARE(title->font().pixelSize(), 20);
}

void TestKivCustomNormalDialog::testSubTitle()
{
    Dialog dialog(Dialog::TitleType6);
    showAndWait(dialog);
    QLabel *sub = nullptr;
    const auto labels = dialog.titleBarWidget()->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // The subtitle is recognised by the colour in its style sheet. Changing that colour in the
        // dialog means changing it here.
        if (label->styleSheet().contains(QLatin1String("rgb(236, 236, 236)")))
            sub = label;
    }
    QVERIFY(sub);
    QVERIFY(!sub->isVisible());
    dialog.setSubTitleText(QString());
    // The call itself shows the label, whatever the text: even an empty string makes it visible.
    QVERIFY(sub->isVisible());
    QVERIFY(sub->text().isEmpty());
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("IM_SpliteLine")));
}

void TestKivCustomNormalDialog::testGoBackAndTitleButtons()
{
    Dialog dialog(Dialog::TitleType5);
    dialog.resize(400, 300);
    showAndWait(dialog);
    QPushButton *title = dialog.getTitle5();
    QPushButton *goBack = nullptr;
    const auto buttons = dialog.findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        // Only two kinds of push button are expected: the title and the go-back button. The close
        // button is a tool button and is not in this list.
        if (b != title)
            goBack = b;
    }
    QVERIFY(goBack);
    QVERIFY(!goBack->isVisible());
    // The item after the go-back button is a gap that shrinks to nothing while the button is
    // hidden and is 8 wide once it is shown. Otherwise the title would be indented for no visible
    // reason.
    QCOMPARE(dialog.titleBarLayout5()->itemAt(1)->sizeHint(), QSize(0, 0));

    dialog.setGoBackBtnHide(false);
    QVERIFY(goBack->isVisible());
    QCOMPARE(dialog.titleBarLayout5()->itemAt(1)->sizeHint(), QSize(8, 0));
    QSignalSpy goBackClicked(&dialog, &Dialog::signal_goBackClicked);
    QTest::mouseClick(goBack, Qt::LeftButton);
    QCOMPARE(goBackClicked.count(), 1);
    dialog.setGoBackBtnDisable(true);
    QVERIFY(!goBack->isEnabled());
    dialog.setGoBackBtnDisable(false);
    QVERIFY(goBack->isEnabled());

    QSignalSpy titleClicked(&dialog, &Dialog::signal_titleClicked);
    QTest::mouseClick(title, Qt::LeftButton);
    QCOMPARE(titleClicked.count(), 1);
    // The title stays in place but no longer reports clicks, so the count remains 1.
    dialog.setTitleCanClicked(false);
    QTest::mouseClick(title, Qt::LeftButton);
    QCOMPARE(titleClicked.count(), 1);
    dialog.setTileFixHeight(30);
    QCOMPARE(title->height(), 30);

    dialog.setCloseBtnDisable(true);
    QVERIFY(!closeButtonOf(dialog)->isEnabled());
}

void TestKivCustomNormalDialog::testTitleWidgetAndSpacing()
{
    Dialog dialog(Dialog::TitleType1);
    dialog.resize(400, 300);
    dialog.setTitleText(QStringLiteral("Title"));
    showAndWait(dialog);
    auto *title = dialog.titleBarWidget()->findChild<QLabel *>();
    // 10 is the left margin of the dialog and 30 the default spacing before the title.
    QCOMPARE(title->mapTo(&dialog, QPoint()).x(), 10 + 30);
    dialog.setTitleTextLeftSpacing(50);
    // The spacing replaces the default and is not added to it: 10 + 50 = 60. The layout moves the
    // label later, hence the retry.
    QTRY_COMPARE(title->mapTo(&dialog, QPoint()).x(), 10 + 50);

    // Hides the label alone; the next call hides the whole title widget together with the close
    // button.
    dialog.setTitleVisible(false);
    QVERIFY(!title->isVisible());
    QVERIFY(closeButtonOf(dialog)->isVisible());
    dialog.setTitleWidgetVisible(false);
    QVERIFY(!dialog.titleBarWidget()->isVisible());
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
}

void TestKivCustomNormalDialog::testSizes()
{
    Dialog dialog(Dialog::TitleType3);
    dialog.setCurrentFixSize(480, 360);
    // A fixed size means that minimum and maximum are equal.
    QCOMPARE(dialog.minimumSize(), QSize(480, 360));
    QCOMPARE(dialog.maximumSize(), QSize(480, 360));
    dialog.setCurrentMargin(QMargins(4, 5, 6, 7));
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(4, 5, 6, 7));
    dialog.setCurrentTitleMargin(QMargins(1, 2, 3, 4));
    QCOMPARE(dialog.titleBarLayout5()->contentsMargins(), QMargins(1, 2, 3, 4));

    Dialog resizable(true, Dialog::TitleType3);
    resizable.setCurrentMinSize(200, 150);
    QCOMPARE(resizable.minimumSize(), QSize(200, 150));
}

void TestKivCustomNormalDialog::testTitleBarKeepsItsHeight_data()
{
    QTest::addColumn<Dialog::Type>("type");
    for (Dialog::Type type : kBuiltInTypes) {
        // TitleType4 has no title widget, so the climb from its close button would end at the
        // button itself.
        if (type != Dialog::TitleType4)
            QTest::addRow("type %d", int(type)) << type;
    }
}

// The view below the title takes the room when the dialog grows.
void TestKivCustomNormalDialog::testTitleBarKeepsItsHeight()
{
    QFETCH(Dialog::Type, type);
    Dialog dialog(true, type);
    auto *centre = new QLabel(QStringLiteral("centre"));
    centre->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    dialog.setCenterWidget(centre);
    // Climbs from the close button to the direct child of the dialog that contains it. This also
    // works for TitleType5, where titleBarWidget() is null.
    QWidget *title = closeButtonOf(dialog)->parentWidget();
    while (title->parentWidget() != &dialog)
        title = title->parentWidget();
    dialog.resize(400, 300);
    showAndWait(dialog);
    const int height = title->height();
    // At the start the title has just its preferred height and takes none of the spare room.
    QCOMPARE(height, title->sizeHint().height());
    dialog.resize(400, 700);
    // Waits until the layout has handled the new size. Reading the title height earlier could
    // compare the old value with itself.
    QTRY_COMPARE(centre->height() > 500, true);
    QCOMPARE(title->height(), height);
}

QTEST_MAIN(TestKivCustomNormalDialog)
#include "tst_kivcustomnormaldialog.moc"
