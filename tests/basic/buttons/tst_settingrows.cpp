/*
 * Checks three kinds of settings row, a button, a check box and a language item, by what can be
 * seen from outside: style sheets, heights, child labels found by object name, and painted pixels.
 * Expected heights are worked out here from the labels' own fonts, so they follow the fonts of the
 * platform. Tests about visibility or colour show the row first, because a hidden row can answer
 * differently. Rows are built anew inside the test functions, so no state passes between them.
 */
#include "basic/buttons/SettingItemButton.h"

#include "ButtonsTestSupport.h"
#include "MessageCapture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using ButtonsTest::at;
using ButtonsTest::shown;

namespace {

// Must wrap at 436 px in a 14 px font, or the long cases would test nothing but the minimum
// heights.
const QString kLongText = QStringLiteral(
    "Let students who join late see the whiteboard pages written before they came in, including every page the "
    "teacher turned over while they were away, and keep those pages after the lesson has ended for review at home");

QLabel *child(QWidget *row, const char *name)
{
    return row->findChild<QLabel *>(QString::fromLatin1(name));
}

// Works out the height a label needs without asking the row: the text is wrapped into a box 436 px
// wide, and the minimum wins when the result is lower. With a minimum of 20, bounds 17 high give
// 20 and bounds 60 high give 60.
int measured(QLabel *label, const QString &text, int minimum)
{
    // A style sheet font reaches the label only when it is polished; without this the metrics
    // could belong to the default font.
    label->ensurePolished();
    const QRect bounds = label->fontMetrics().boundingRect(
        QRect(0, 0, 436, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return qMax(minimum, bounds.height());
}

const QColor kCheckedBox(0x09, 0xAE, 0x87);
const QColor kUncheckedBox(0x86, 0x86, 0x86);

} // namespace

class TestSettingRows : public QObject
{
    Q_OBJECT

private slots:
    void rowSheets();
    void heightFollowsTexts_data();
    void heightFollowsTexts();
    void shortTextsUseMinimumHeights();
    void emptyContentShowsButDoesNotCount();
    void checkMarkVisibleOnlyWhenShown();
    void checkBoxImageOnlyAfterFirstSetChecked();
    void clickChangesNothing();
    void disabledTextsAtHalfOpacity();
    void languageRow();
    void dataRoundTrips();
};

void TestSettingRows::rowSheets()
{
    SettingItemButton button;
    QCOMPARE(button.styleSheet(),
        QStringLiteral("SettingItemButton{border:none;background: transparent;border-radius: 8px;}"
                       "SettingItemButton:hover{background: #F5F5F5;}SettingItemButton:pressed{background: #F5F5F5;}"));
    SettingItemCheckBox box;
    QVERIFY(box.styleSheet().startsWith(QStringLiteral("SettingItemCheckBox{border:none;")));
    QVERIFY(box.styleSheet().endsWith(QStringLiteral("SettingItemCheckBox:pressed{background: #F5F5F5;}")));
    LanguageItemButton language;
    QVERIFY(language.styleSheet().contains(QStringLiteral("LanguageItemButton:hover{background: #F5F5F5;}")));
}

void TestSettingRows::heightFollowsTexts_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    // An empty content cell means setContent is not called at all, which differs from calling it
    // with an empty text.
    QTest::newRow("button, long title") << false << kLongText << QString();
    QTest::newRow("button, long both") << false << kLongText << kLongText;
    QTest::newRow("check box, short title, long content") << true << QStringLiteral("Camera") << kLongText;
}

void TestSettingRows::heightFollowsTexts()
{
    QFETCH(bool, checkBox);
    QFETCH(QString, title);
    QFETCH(QString, content);
    // Frees the row even when a failing QCOMPARE returns early. The branches keep typed pointers
    // because setTitle and setContent are not QPushButton methods.
    QScopedPointer<QPushButton> row;
    if (checkBox) {
        auto *box = new SettingItemCheckBox;
        row.reset(box);
        box->setTitle(title);
        if (!content.isEmpty())
            box->setContent(content);
    } else {
        auto *button = new SettingItemButton;
        row.reset(button);
        button->setTitle(title);
        if (!content.isEmpty())
            button->setContent(content);
    }
    QLabel *titleLabel = child(row.data(), "titleLabel");
    QLabel *contentLabel = child(row.data(), "contentLabel");
    QCOMPARE(titleLabel->font().pixelSize(), 14);
    const int titleHeight = measured(titleLabel, title, 20);
    if (title == kLongText)
        QVERIFY(titleHeight > 20); // the long title wraps
    QCOMPARE(titleLabel->height(), titleHeight);
    // A title 40 high alone gives 64; content 34 high brings it to 64 + 34 + 4 = 102.
    int expected = titleHeight + 24;
    if (!content.isEmpty()) {
        QCOMPARE(contentLabel->font().pixelSize(), 12);
        const int contentHeight = measured(contentLabel, content, 17);
        QCOMPARE(contentLabel->height(), contentHeight);
        expected += contentHeight + 4;
    }
    QCOMPARE(row->height(), expected);
    // Equal minimum and maximum mean the row has fixed its height, so a layout cannot stretch or
    // squeeze it.
    QCOMPARE(row->minimumHeight(), expected);
    QCOMPARE(row->maximumHeight(), expected);
}

void TestSettingRows::shortTextsUseMinimumHeights()
{
    SettingItemButton button;
    button.setTitle(QStringLiteral("HD"));
    // 20 + 24 = 44 for the title alone; content then adds 17 + 4, which gives 65.
    QCOMPARE(button.height(), 44);
    button.setContent(QStringLiteral("Sharper"));
    QCOMPARE(button.height(), 65);
}

// An empty content still makes its label visible but adds neither the 17 px minimum nor the 4 px
// gap, so the height stays 44 instead of 65. isVisible is true only when the parents are shown
// too, hence the wait for the window.
void TestSettingRows::emptyContentShowsButDoesNotCount()
{
    SettingItemCheckBox box;
    box.setTitle(QStringLiteral("Mirror"));
    box.setContent(QString());
    QCOMPARE(box.height(), 44);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(child(&box, "contentLabel")->isVisible());
}

// Here isChecked follows whether the mark is really on screen, not just the last value set.
// Checked before show it reports false, turns true once the row is shown without a second call,
// and is false again after hide.
void TestSettingRows::checkMarkVisibleOnlyWhenShown()
{
    SettingItemButton button;
    button.setTitle(QStringLiteral("Auto"));
    QLabel *mark = child(&button, "checkedIconLabel");
    QCOMPARE(mark->size(), QSize(16, 16));
    button.setChecked(true);
    QVERIFY(!button.isChecked());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(button.isChecked());
    button.setChecked(false);
    QVERIFY(!button.isChecked());
    button.setChecked(true);
    button.hide();
    QVERIFY(!button.isChecked());
}

// The check box has three looks: no image until setChecked is first called, then the checked or
// the unchecked one. The first setChecked(false) must therefore draw something although isChecked
// was already false, so a shortcut for an unchanged value would break this test.
void TestSettingRows::checkBoxImageOnlyAfterFirstSetChecked()
{
    MessageCapture capture;
    // Inside a host: a top-level row with a fixed height makes the offscreen platform warn.
    QWidget host;
    host.resize(300, 100);
    auto &box = *new SettingItemCheckBox(&host);
    box.setTitle(QStringLiteral("Noise reduction"));
    box.resize(300, box.height());
    QLabel *icon = child(&box, "checkedIconLabel");
    QVERIFY(!icon->property("CheckStatus").isValid());
    shown(host);
    const QImage before = box.grab().toImage();
    // Taken after the host is shown, when the layout has placed the icon. With the icon at (8,
    // 10), the sampled point is (18, 20) in the row.
    const QPoint centre = icon->mapTo(&box, QPoint(10, 10));
    QVERIFY(at(before, centre.x(), centre.y()) != kCheckedBox);
    QVERIFY(at(before, centre.x(), centre.y()) != kUncheckedBox);
    QVERIFY(!box.isChecked());

    box.setChecked(false);
    QCOMPARE(icon->property("CheckStatus").toString(), QStringLiteral("Uncheck"));
    QCOMPARE(at(box.grab().toImage(), centre.x(), centre.y()), kUncheckedBox);
    box.setChecked(true);
    QVERIFY(box.isChecked());
    QCOMPARE(at(box.grab().toImage(), centre.x(), centre.y()), kCheckedBox);
    box.hide();
    // Unlike SettingItemButton, the check box keeps its answer while hidden.
    QVERIFY(box.isChecked());
    // The box sits at the top left of the row, 8 px in.
    QCOMPARE(icon->mapTo(&box, QPoint(0, 0)), QPoint(8, 10));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

// A click emits clicked once but leaves the checked state to the caller, so a row must not toggle
// itself.
void TestSettingRows::clickChangesNothing()
{
    SettingItemButton button;
    button.setTitle(QStringLiteral("Auto"));
    button.resize(300, button.height());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    SettingItemCheckBox box;
    box.setTitle(QStringLiteral("Auto"));
    box.setChecked(false);
    box.resize(300, box.height());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy buttonClicked(&button, &QPushButton::clicked);
    QSignalSpy boxClicked(&box, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(100, 20));
    QCOMPARE(buttonClicked.count(), 1);
    QCOMPARE(boxClicked.count(), 1);
    QVERIFY(!button.isChecked());
    QVERIFY(!box.isChecked());
}

void TestSettingRows::disabledTextsAtHalfOpacity()
{
    SettingItemButton button;
    button.setTitle(QStringLiteral("Auto"));
    button.setContent(QStringLiteral("Chosen by the network"));
    QLabel *title = child(&button, "titleLabel");
    QLabel *content = child(&button, "contentLabel");
    button.setEnabled(false);
    // Asks QWidget directly, so the answer is the base class state whatever the row class may
    // define itself.
    QVERIFY(!button.QWidget::isEnabled());
    QCOMPARE(title->styleSheet(),
        QStringLiteral("QLabel#titleLabel{font-size: 14px;font-weight:400;color: rgba(26, 26, 26, 0.5);}"));
    QCOMPARE(content->styleSheet(),
        QStringLiteral("QLabel#contentLabel{font-size: 12px;font-weight:400;color: rgba(134, 134, 134, 0.5);}"));
    // Half of 255 is 127.5, and the expected alpha is that value cut to 127. Reading the palette
    // shows that the sheet was applied and not only stored.
    QCOMPARE(title->palette().color(QPalette::WindowText).alpha(), 127);
    button.setEnabled(true);
    QCOMPARE(title->styleSheet(), QStringLiteral("QLabel#titleLabel{font-size: 14px;font-weight:400;color: #1A1A1A;}"));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0x1A, 0x1A, 0x1A));
    QCOMPARE(content->palette().color(QPalette::WindowText), QColor(0x86, 0x86, 0x86));

    SettingItemCheckBox box;
    box.setEnabled(false);
    QCOMPARE(child(&box, "titleLabel")->palette().color(QPalette::WindowText).alpha(), 127);
}

void TestSettingRows::languageRow()
{
    LanguageItemButton row;
    row.setLanguage(QStringLiteral("English"));
    QLabel *label = child(&row, "languageLabel");
    QCOMPARE(label->text(), QStringLiteral("English"));
    QVERIFY(!label->wordWrap());
    row.setChecked(true);
    QVERIFY(!row.isChecked());
    row.resize(300, 44);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(row.isChecked());
    // x = 16 is the mark's right edge, so in a row 300 px wide it must land at 288.
    QLabel *mark = child(&row, "checkedIconLabel");
    // The mark sits at the right, 12 px in.
    QCOMPARE(mark->mapTo(&row, QPoint(16, 0)).x(), 300 - 12);
    // The maximum is still Qt's default, so this row, unlike the title rows, does not fix its own
    // height.
    QCOMPARE(row.maximumHeight(), QWIDGETSIZE_MAX);
}

// Each row type carries a different kind of value, and none needs other setup first.
void TestSettingRows::dataRoundTrips()
{
    SettingItemButton button;
    LanguageItemButton language;
    SettingItemCheckBox box;
    button.setData(QStringLiteral("hd"));
    language.setData(2052);
    box.setData(true);
    QCOMPARE(button.data().toString(), QStringLiteral("hd"));
    QCOMPARE(language.data().toInt(), 2052);
    QCOMPARE(box.data().toBool(), true);
}

QTEST_MAIN(TestSettingRows)
#include "tst_settingrows.moc"
