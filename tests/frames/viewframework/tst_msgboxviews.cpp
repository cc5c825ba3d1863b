/*
 * Drives the check box message view and its label variant through their public calls, then
 * inspects child widgets found by object name and the signals sent. The view's style sheet is read
 * on a worker pool and applied later in the view's thread, with a future reporting completion, so
 * tests about styling go through waitUntilReady() or control the event loop themselves. A test
 * that never runs the event loop sees the view before that sheet is applied. Link tests click real
 * text positions, which needs a view that has been shown.
 */
#include "frames/viewframework/View/MsgBoxWithCheckBoxOrTextTipView.h"
#include "frames/viewframework/View/MsgBoxWithCheckBoxView.h"

#include "basic/KivWordWrapCheckBox.h"
#include "basic/TrId.h"

#include "KivTestUtils.h"
#include "KivUtils.h"
#include "MessageCapture.h"

#include <QBoxLayout>
#include <QFile>
#include <QFutureWatcher>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

namespace {

const QString kStyleSheetPath = QStringLiteral(":/im/qss/KivCommon/MsgBoxWithCheckBoxView.qss");

QString styleSheetResource()
{
    // A resource that cannot be opened yields an empty string and no error, so a caller has to
    // check the content before comparing against it.
    QFile file(kStyleSheetPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Waits for the view's UI-ready future and records the style sheet the view
// had at that moment.
bool waitUntilReady(MsgBoxWithCheckBoxView &view, QString *styleSheetWhenReady)
{
    QFutureWatcher<void> watcher;
    // Connected before setFuture() so that a future which finishes early cannot slip past the
    // handler. The sheet is sampled inside the handler, since reading it after the wait could hide
    // a future that finished before styling.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &view, [&] { *styleSheetWhenReady = view.styleSheet(); });
    watcher.setFuture(view.getUIInitializedFuture());
    if (!watcher.isFinished() && !KivTest::waitForSignal(&watcher, &QFutureWatcherBase::finished))
        return false;
    // Watcher notifications arrive as events. If the future was already finished and the wait was
    // skipped, this is what lets the handler above run.
    QCoreApplication::processEvents();
    // A cancelled future finishes too, so finishing alone does not count as ready.
    return !watcher.isCanceled();
}

template <typename T> T *child(QWidget &view, const char *name)
{
    // The search is recursive and gives null when no descendant has both this name and this type.
    return view.findChild<T *>(QLatin1String(name));
}

// Clicks the middle of the first fragment that links to href.
bool clickAnchor(QTextBrowser *browser, const QString &href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            // Fragment positions count from the start of the document: a fragment at 10 with
            // length 6 puts the cursor at 13, well inside the link and away from its edges.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            const QPoint at = browser->cursorRect(cursor).center();
            // cursorRect() is in viewport coordinates, so the click has to go to the viewport and
            // not to the browser itself.
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return true;
        }
    }
    // Reached when no fragment carries href; callers verify the result, so a missing link fails
    // the test instead of skipping the click.
    return false;
}

// A catalogue as a host loads it, for the two ids of the default tip.
class TipCatalogue : public QTranslator
{
public:
    // The base class reports empty when no file was loaded, and installTranslator() does not
    // report success for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *id, const char *, int) const override
    {
        if (qstrcmp(id, "ID_LocalRecord_HasXToUpload_PleaseContactAdminToUploadVideo") == 0)
            return QStringLiteral("Recordings wait in %1 for upload.");
        if (qstrcmp(id, "ID_NONETITLE_LocalRecord_LocalRecordFile") == 0)
            return QStringLiteral("the record folder");
        // A null string means this translator has no entry, so the lookup goes on to other
        // translators or the fallback.
        return QString();
    }
};

} // namespace

class TestMsgBoxViews : public QObject
{
    Q_OBJECT

private slots:
    void areaSizes_data();
    void areaSizes();
    void readyOnlyAfterStyleSheetApplied();
    void readyAlsoWithoutStyleSheetResource();
    void viewClosedWhileReadingIsNotStyled();
    void defaultTextsAndLink();
    void translatedTipTakesLinkAtPlaceholder();
    void setTipTxtFixesHeightAndLineHeight();
    void setDefaultButtonClasses_data();
    void setDefaultButtonClasses();
    void buttonsReportCheckBox();
    void setButtonTextFitsOnlyThatButton();
    void checkBoxDisplayAndState();
    void labelVariantRowAndLink();
};

void TestMsgBoxViews::areaSizes_data()
{
    QTest::addColumn<bool>("labelVariant");
    QTest::addColumn<QSize>("center");
    QTest::addColumn<QSize>("bottom");
    QTest::newRow("check box") << false << QSize(390, 92) << QSize(390, 83);
    // The heights add up to 92 + 56 = 148 here, the size labelVariantRowAndLink() gives its view,
    // and to 92 + 83 = 175 in the row above.
    QTest::newRow("label") << true << QSize(352, 92) << QSize(352, 56);
}

void TestMsgBoxViews::areaSizes()
{
    QFETCH(bool, labelVariant);
    QFETCH(QSize, center);
    QFETCH(QSize, bottom);
    std::unique_ptr<MsgBoxWithCheckBoxView> view(
        labelVariant ? new MsgBoxWithCheckBoxOrTextTipView : new MsgBoxWithCheckBoxView);
    auto *centerRoot = child<QWidget>(*view, "centerRoot");
    auto *bottomRoot = child<QWidget>(*view, "bottomRoot");
    QVERIFY(centerRoot && bottomRoot);
    // Equal minimum and maximum sizes mean the area is fixed and cannot be stretched by a layout.
    QCOMPARE(centerRoot->minimumSize(), center);
    QCOMPARE(centerRoot->maximumSize(), center);
    QCOMPARE(bottomRoot->minimumSize(), bottom);
    QCOMPARE(bottomRoot->maximumSize(), bottom);
    QCOMPARE(centerRoot->contentsMargins(), QMargins(20, 0, 20, 0));
}

void TestMsgBoxViews::readyOnlyAfterStyleSheetApplied()
{
    const QString expected = styleSheetResource();
    // Guards the comparison below: with an unreadable resource, expected would be empty and would
    // match a view that was never styled.
    QVERIFY(expected.contains(QLatin1String("IM_GreenBgWhiteText_Button")));
    MessageCapture capture;
    MsgBoxWithCheckBoxView view;
    QVERIFY(view.styleSheet().isEmpty());
    // Holds because no event has been processed since construction, and the styling step needs the
    // event loop to run.
    QVERIFY(!view.getUIInitializedFuture().isFinished());
    QString styleSheetWhenReady;
    QVERIFY(waitUntilReady(view, &styleSheetWhenReady));
    QCOMPARE(styleSheetWhenReady, expected);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestMsgBoxViews::readyAlsoWithoutStyleSheetResource()
{
    Q_CLEANUP_RESOURCE(KivTestResources);
    QVERIFY(!QFile::exists(kStyleSheetPath));
    MsgBoxWithCheckBoxView view;
    // A sheet set beforehand shows that a failed read still goes through the styling step and
    // replaces what was there.
    view.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    // The marker tells a handler that never ran from one that recorded an empty sheet.
    QString styleSheetWhenReady = QStringLiteral("unset");
    const bool ready = waitUntilReady(view, &styleSheetWhenReady);
    // Registered again before the checks below, because a failing QVERIFY returns at once and
    // would leave the later tests without the resource.
    Q_INIT_RESOURCE(KivTestResources);
    QVERIFY(ready);
    QCOMPARE(styleSheetWhenReady, QString());
}

void TestMsgBoxViews::viewClosedWhileReadingIsNotStyled()
{
    MessageCapture capture;
    auto *view = new MsgBoxWithCheckBoxView;
    // Copied out first, since the future is examined after the view has been deleted.
    const QFuture<void> ready = view->getUIInitializedFuture();
    // The read is done and its styling step queued before the view goes.
    QVERIFY(KivUtils::noThreadCountLimitWorkThreadPool()->waitForDone(5000));
    delete view;
    QVERIFY(ready.isCanceled());
    // Gives the queued step a chance to run, so that any use of the deleted view would show up
    // here.
    KivTest::spinEventLoop(50);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestMsgBoxViews::defaultTextsAndLink()
{
    MsgBoxWithCheckBoxView view;
    view.show();
    auto *browser = view.findChild<QTextBrowser *>();
    QVERIFY(browser);
    QCOMPARE(browser->focusPolicy(), Qt::NoFocus);
    QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(browser->height(), 60);
    QVERIFY(browser->toPlainText().contains(trId("ID_NONETITLE_LocalRecord_LocalRecordFile")));
    QCOMPARE(child<QPushButton>(view, "leftBtn")->text(), trId("ID_Ok_d"));
    QCOMPARE(child<QPushButton>(view, "rightBtn")->text(), trId("ID_LocalRecord_ViewRecordClassReplay"));
    QCOMPARE(child<QPushButton>(view, "rightBtn")->property("class").toString(),
        QStringLiteral("IM_GreenBgWhiteText_Button"));
    auto *checkBox = child<KivWordWrapCheckBox>(view, "checkBox");
    QVERIFY(checkBox);
    QVERIFY(checkBox->findChild<QLabel *>()->text() == trId("ID_CloseNoticeWidget_NoPrompt"));

    QSignalSpy anchor(&view, &MsgBoxWithCheckBoxView::signalAnchorClicked);
    // The fragment-only address has to reach the signal unchanged, because it is how a listener
    // recognises the folder link.
    QVERIFY(clickAnchor(browser, QStringLiteral("#opendir")));
    QCOMPARE(anchor.count(), 1);
    // The first index picks the emission and the second its argument.
    QCOMPARE(anchor.at(0).at(0).toUrl(), QUrl(QStringLiteral("#opendir")));
}

void TestMsgBoxViews::translatedTipTakesLinkAtPlaceholder()
{
    TipCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    MsgBoxWithCheckBoxView view;
    // Removed straight after construction: the tip must have been translated in the constructor.
    // The catalogue is a local, so it must also not stay installed past this test.
    QCoreApplication::removeTranslator(&catalogue);
    auto *browser = view.findChild<QTextBrowser *>();
    // Matching the whole text shows that the second id's translation took the place of %1 and that
    // nothing was appended elsewhere.
    QCOMPARE(browser->toPlainText(), QStringLiteral("Recordings wait in the record folder for upload."));
    view.show();
    QSignalSpy anchor(&view, &MsgBoxWithCheckBoxView::signalAnchorClicked);
    QVERIFY(clickAnchor(browser, QStringLiteral("#opendir")));
    QCOMPARE(anchor.count(), 1);
}

void TestMsgBoxViews::setTipTxtFixesHeightAndLineHeight()
{
    MsgBoxWithCheckBoxView view;
    auto *browser = view.findChild<QTextBrowser *>();
    view.setTipTxt(QStringLiteral("<p>First <a href=\"a\">link</a></p><p>Second paragraph, somewhat longer.</p>"), 30);
    // The height is three times the number passed: 30 gives 90 here and 10 gives 30 below. The
    // line height stays at 20 and does not follow that number.
    QCOMPARE(browser->minimumHeight(), 90);
    QCOMPARE(browser->maximumHeight(), 90);
    int blocks = 0;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        ++blocks;
        QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
        QCOMPARE(block.blockFormat().lineHeight(), 20.0);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            QVERIFY(!it.fragment().charFormat().fontUnderline());
    }
    // Without this count, an empty document would pass the loop without a single check. Two
    // paragraphs make two blocks.
    QCOMPARE(blocks, 2);
    // A selection left over from formatting would be painted as highlighted text.
    QVERIFY(!browser->textCursor().hasSelection());

    // Text far longer than the box can show must not make it grow.
    view.setTipTxt(QString(500, QLatin1Char('x')), 10);
    QCOMPARE(browser->maximumHeight(), 30);
}

void TestMsgBoxViews::setDefaultButtonClasses_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("leftClass");
    QTest::addColumn<QString>("rightClass");
    QTest::newRow("left") << true << "IM_GreenBgWhiteText_Button"
                          << "IM_WhiteBgBlackText_Button";
    QTest::newRow("right") << false << "IM_WhiteBgBlackText_Button"
                           << "IM_GreenBgWhiteText_Button";
}

void TestMsgBoxViews::setDefaultButtonClasses()
{
    QFETCH(bool, left);
    QFETCH(QString, leftClass);
    QFETCH(QString, rightClass);
    MsgBoxWithCheckBoxView view;
    // Stands in for the view's own sheet so the colours are known. The event loop does not run in
    // this test, so the queued sheet cannot overwrite it.
    view.setStyleSheet(QStringLiteral("QPushButton[class=\"IM_GreenBgWhiteText_Button\"] { color: #00ff00; }"
                                      "QPushButton[class=\"IM_WhiteBgBlackText_Button\"] { color: #000080; }"));
    view.setDefaultButton(left);
    auto *leftBtn = child<QPushButton>(view, "leftBtn");
    auto *rightBtn = child<QPushButton>(view, "rightBtn");
    QCOMPARE(leftBtn->property("class").toString(), leftClass);
    QCOMPARE(rightBtn->property("class").toString(), rightClass);
    // The re-polish makes the property selectors take effect at once.
    const QColor green(0, 255, 0);
    // For the left row this expects green on the left button and not on the right one, whose class
    // gives #000080; the other row swaps them.
    QCOMPARE(leftBtn->palette().color(QPalette::ButtonText) == green, left);
    QCOMPARE(rightBtn->palette().color(QPalette::ButtonText) == green, !left);
}

void TestMsgBoxViews::buttonsReportCheckBox()
{
    MsgBoxWithCheckBoxView view;
    view.show();
    view.setCheckBoxChecked(true);
    QSignalSpy leftSpy(&view, &MsgBoxWithCheckBoxView::signalLeftButtonClicked);
    QSignalSpy rightSpy(&view, &MsgBoxWithCheckBoxView::signalRightButtonClicked);
    QSignalSpy closeSpy(&view, &MsgBoxWithCheckBoxView::signalCloseButtonClicked);
    QSignalSpy anchorSpy(&view, &MsgBoxWithCheckBoxView::signalAnchorClicked);
    QTest::mouseClick(child<QPushButton>(view, "leftBtn"), Qt::LeftButton);
    QCOMPARE(leftSpy.count(), 1);
    QCOMPARE(leftSpy.at(0).at(0).toBool(), true);
    // Counts cannot be negative, so a sum of zero proves that none of the three other signals was
    // sent.
    QCOMPARE(rightSpy.count() + closeSpy.count() + anchorSpy.count(), 0);

    // Changing the state between clicks shows that the value is read at the moment of the click
    // and not stored earlier.
    view.setCheckBoxChecked(false);
    QTest::mouseClick(child<QPushButton>(view, "rightBtn"), Qt::LeftButton);
    QCOMPARE(rightSpy.count(), 1);
    QCOMPARE(rightSpy.at(0).at(0).toBool(), false);
    QCOMPARE(leftSpy.count(), 1);
}

void TestMsgBoxViews::setButtonTextFitsOnlyThatButton()
{
    MsgBoxWithCheckBoxView view;
    auto *leftBtn = child<QPushButton>(view, "leftBtn");
    auto *rightBtn = child<QPushButton>(view, "rightBtn");
    const QString rightText = rightBtn->text();
    const int rightWidth = rightBtn->width();
    const QString longText = QStringLiteral("Open the folder of local recordings");
    view.setButtonText(longText, true);
    QCOMPARE(leftBtn->text(), longText);
    // The width is the text plus 16 px on either side, but at least 84. Text up to 52 px wide
    // therefore gives 84, as 52 + 32 = 84.
    QCOMPARE(leftBtn->width(), qMax(84, leftBtn->fontMetrics().horizontalAdvance(longText) + 2 * 16));
    QCOMPARE(rightBtn->text(), rightText);
    QCOMPARE(rightBtn->width(), rightWidth);

    // A short text after a long one checks that the button shrinks back to the minimum and does
    // not keep its earlier width.
    view.setButtonText(QStringLiteral("OK"), true);
    QCOMPARE(leftBtn->width(), 84);
}

void TestMsgBoxViews::checkBoxDisplayAndState()
{
    MsgBoxWithCheckBoxView view;
    view.show();
    auto *checkBox = child<KivWordWrapCheckBox>(view, "checkBox");
    view.setCheckBoxChecked(true);
    view.setDisplayCheckBox(false);
    QVERIFY(checkBox->isHidden());
    // Hiding the check box must not clear it, because the button signals still report its state.
    QVERIFY(view.isCheckBoxChecked());
    view.setDisplayCheckBox(true);
    // isVisible() is true only if the parents are shown as well, which is why the view is shown
    // first.
    QVERIFY(checkBox->isVisible());
    view.setCheckBoxTipText(QStringLiteral("Never again"));
    QCOMPARE(checkBox->findChild<QLabel *>()->text(), QStringLiteral("Never again"));
    view.setDisplayLeftButton(false);
    QVERIFY(child<QPushButton>(view, "leftBtn")->isHidden());
}

void TestMsgBoxViews::labelVariantRowAndLink()
{
    MsgBoxWithCheckBoxOrTextTipView view;
    view.resize(352, 148);
    view.show();
    auto *bottomRoot = child<QWidget>(view, "bottomRoot");
    auto *row = qobject_cast<QHBoxLayout *>(bottomRoot->layout());
    QVERIFY(row);
    auto *label = qobject_cast<QLabel *>(row->itemAt(0)->widget());
    QVERIFY(label);
    QCOMPARE(label->objectName(), QString());
    QVERIFY(label->wordWrap());
    // The row order is label, left button, spacer, right button; the spacer keeps the two buttons
    // apart.
    QCOMPARE(row->itemAt(1)->widget(), child<QPushButton>(view, "leftBtn"));
    QVERIFY(row->itemAt(2)->spacerItem());
    QCOMPARE(row->itemAt(3)->widget(), child<QPushButton>(view, "rightBtn"));
    // An index of -1 means the check box container is not in this row at all; the label takes its
    // place.
    QCOMPARE(row->indexOf(child<QWidget>(view, "checkBoxRoot")), -1);
    QVERIFY(child<KivWordWrapCheckBox>(view, "checkBox")->isHidden());

    view.setLeftBottomLabelTxt(QStringLiteral("<a href=\"https://example.org/help\">Help</a>"));
    QSignalSpy anchor(&view, &MsgBoxWithCheckBoxView::signalAnchorClicked);
    QSignalSpy leftSpy(&view, &MsgBoxWithCheckBoxView::signalLeftButtonClicked);
    // The link is the label's whole text, so a point 6 px from the left edge at mid height falls
    // on it.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(6, label->height() / 2));
    // Links in the label are reported through the same signal as links in the tip, so a listener
    // needs only one handler.
    QCOMPARE(anchor.count(), 1);
    QCOMPARE(anchor.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://example.org/help")));

    QTest::mouseClick(child<QPushButton>(view, "leftBtn"), Qt::LeftButton);
    // The hidden check box was never ticked here, so the button reports false.
    QCOMPARE(leftSpy.at(0).at(0).toBool(), false);
}

QTEST_MAIN(TestMsgBoxViews)
#include "tst_msgboxviews.moc"
