/*
 * Tests the light and dark stage and subject pickers, first as bare bodies and then inside their
 * pages. The helpers build small JSON inputs, create a body of either look behind the common base
 * class, and find sections by object name and buttons by tooltip. Most tests click those buttons
 * and compare the selected ids, the checked buttons and the emitted signals. Each test runs with
 * captured messages and a fake screen, since the dark look takes its sizes from the screen width.
 */
#include "GuidanceTestSupport.h"

#include "account/NewUserGuidance/GradeLevelInfoWidget.h"
#include "account/NewUserGuidance/GradeLevelWidget.h"
#include "basic/TrId.h"

#include "MessageCapture.h"

#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace GuidanceTest;

namespace {

// The id is stored as a double, which holds whole numbers exactly up to 2^53, enough for the id
// beyond 32 bits in idsArriveNarrowedToInt.
QJsonObject stage(qint64 id, const QString &name, const QJsonArray &subjects)
{
    return QJsonObject { { QStringLiteral("stageId"), double(id) }, { QStringLiteral("name"), name },
        { QStringLiteral("subjects"), subjects } };
}

// Only the "teacher" list is filled, which the bodies read for identity 1. The defaults stay 0
// unless a test sets them.
QJsonObject teacherData(const QJsonArray &stages, int defaultStage = 0, int defaultSubject = 0)
{
    const QJsonObject defaults { { QStringLiteral("teacherStageId"), defaultStage },
        { QStringLiteral("teacherSubjectId"), defaultSubject } };
    return QJsonObject { { QStringLiteral("gradeLevelInfo"),
        QJsonObject { { QStringLiteral("teacher"), stages }, { QStringLiteral("defaults"), defaults } } } };
}

// Deletions asked for with deleteLater are sent explicitly, because processEvents alone does not
// run those posted at the current event loop level.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget *section(QWidget *body, const char *name)
{
    // A rebuilt panel may still hold its old section waiting for deletion under the same object
    // name. Flushing first keeps findChild from returning that one.
    flushDeletes();
    return body->findChild<QWidget *>(QLatin1String(name));
}

// The order is that of topButtons, row by row, so tests can address buttons by index. A section
// that does not exist gives an empty list, the same as one without buttons.
QList<QPushButton *> buttonsOf(QWidget *body, const char *name)
{
    QWidget *s = section(body, name);
    return s ? topButtons(s) : QList<QPushButton *>();
}

QPushButton *buttonNamed(QWidget *body, const char *sectionName, const QString &text)
{
    for (QPushButton *b : buttonsOf(body, sectionName)) {
        // The tooltip is compared because it keeps the full name, while the button's text may be
        // elided or have its line feed replaced. Callers click the result at once, so the text
        // must match a button exactly.
        if (b->toolTip() == text)
            return b;
    }
    return nullptr;
}

QStringList checkedOf(QWidget *body, const char *name)
{
    QStringList checked;
    for (QPushButton *b : buttonsOf(body, name)) {
        if (b->isChecked())
            checked << b->toolTip();
    }
    return checked;
}

// Both looks are returned through their base class, so one test body can serve both. The last
// constructor argument, 121, equals the button width that nineChoicesGiveRowsOfFour expects.
std::unique_ptr<GradeLevelInfoWidgetBase> makeBody(
    bool dark, int identity, int stageId, int subjectId, const QJsonObject &object, const QString &lang = "de")
{
    std::unique_ptr<GradeLevelInfoWidgetBase> body;
    if (dark)
        body.reset(new GradeLevelInfoWidgetX(identity, stageId, subjectId, object, lang, 121));
    else
        body.reset(new GradeLevelInfoWidget(identity, stageId, subjectId, object, lang, 121));
    // Tests of isVisible and of laid-out positions need the body shown; a child of a hidden window
    // never counts as visible.
    body->show();
    return body;
}

// Gives a test one row per look. The tests read the column back with QFETCH(bool, dark), so its
// name and type must stay the same in both places.
void addLooks()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The sheet a choice button of the look is drawn by.
QString choiceSheet(bool dark, int normalWeight, int fontSize, int strongWeight)
{
    // The light sheet is fixed: the weights and the font size are ignored here, and callers pass 0
    // for them.
    if (!dark)
        return QStringLiteral(
            "QPushButton {    background-color: #FFFFFF;border: 1px solid #E6E6E6;padding-left:10px;"
            "padding-right:10px;    color:#1A1A1A;    border-radius: 22px;    font-weight: 400;font-size:14px;;}"
            "QPushButton:hover {    border: 1px solid #1A1A1A;}QPushButton:pressed {    border: 1px solid #1A1A1A;}"
            "QPushButton:checked {    border: 2px solid #1A1A1A;font-weight: 600;}");
    // Each arg() call fills the lowest marker left, at all its places. The calls must therefore
    // keep the order normal weight, font size, strong weight.
    return QStringLiteral(
        "QPushButton {    background-color: #282828;border: 1px solid #282828;padding-left:10px;padding-right:10px;"
        "    color:rgba(255,255,255,0.85);    border-radius: 22px;    font-weight: %1;font-size:%2px;}"
        "QPushButton:hover {    border: 1px solid #282828;color:#1EBA55;background-color:rgba(30,186,85,0.08);"
        "font-weight: %3;font-size:%2px}QPushButton:pressed {    border: 1px solid #282828;color:#1EBA55;"
        "background-color:rgba(30,186,85,0.08);font-weight: %3;font-size:%2px}QPushButton:checked {    "
        "border: 1px solid #282828;color:#1EBA55;background-color:rgba(30,186,85,0.08);font-weight: %3;"
        "font-size:%2px}")
        .arg(normalWeight)
        .arg(fontSize)
        .arg(strongWeight);
}

// The choice button looks as a button of its state with the sheet of its
// own does on a body of the look.
bool looksAsWithSheet(QPushButton *button, bool dark, const QString &sheet)
{
    // Compares rendered pixels instead of sheet texts, so the button may get its look in another
    // way than through a sheet of its own. The body's background matters because it can show at
    // the rounded corners.
    QWidget body;
    body.setStyleSheet(dark ? QStringLiteral("QWidget{background-color:#212121;}")
                            : QStringLiteral("QWidget{background-color:#FFFFFF;}"));
    auto *reference = new QPushButton(&body);
    reference->setStyleSheet(sheet);
    // setChecked has no effect on a button that is not checkable, so this comes first. State, size
    // and text are then copied, leaving only the styling to differ.
    reference->setCheckable(true);
    reference->setChecked(button->isChecked());
    reference->setFixedSize(button->size());
    reference->setText(button->text());
    body.show();
    return reference->grab().toImage() == button->grab().toImage();
}

} // namespace

// Qt Test calls init and cleanup around each test function and each data row, so no test sees the
// screen or the messages of another. A slot named after a test with _data added supplies its rows.
class TestGradeLevel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The capture starts before the screen is installed, so messages from that step on are
        // recorded.
        m_capture = std::make_unique<MessageCapture>();
        m_screen = std::make_unique<ScreenWidth>(1920);
    }
    void cleanup();

    void nineChoicesGiveRowsOfFour_data() { addLooks(); }
    void nineChoicesGiveRowsOfFour();
    void lineFeedAndLongTexts_data() { addLooks(); }
    void lineFeedAndLongTexts();
    void darkStartsFromTheDefaults();
    void lightHidesGradesUntilAStageIsClicked();
    void stageClickSignals_data() { addLooks(); }
    void stageClickSignals();
    void rememberedSubjectComesBack_data() { addLooks(); }
    void rememberedSubjectComesBack();
    void foreignSubjectIsCorrectedOnlyInLight();
    void unknownStageTakesTheFirstRecord_data() { addLooks(); }
    void unknownStageTakesTheFirstRecord();
    void otherIdentityGetsAnEmptyPanel_data() { addLooks(); }
    void otherIdentityGetsAnEmptyPanel();
    void emptyTeacherListBuildsNoGradeSection_data() { addLooks(); }
    void emptyTeacherListBuildsNoGradeSection();
    void studentWithoutDataShowsTwoEmptySections();
    void changeIdentityRebuildsThePanel_data() { addLooks(); }
    void changeIdentityRebuildsThePanel();
    void lightSkipsEmptyChoicesDarkShowsThem();
    void choiceButtonsLookAsTheirSheet_data();
    void choiceButtonsLookAsTheirSheet();
    void darkSizesAt2560();

    void pageHeadingFollowsIdentity();
    void finishFollowsThePair_data() { addLooks(); }
    void finishFollowsThePair();
    void darkPageWithDefaultsStartsEnabled();
    void idsArriveNarrowedToInt();
    void darkPageSizesAt2560();
    void pagesCloseThroughSigClose();

private:
    std::unique_ptr<MessageCapture> m_capture;
    std::unique_ptr<ScreenWidth> m_screen;
};

void TestGradeLevel::cleanup()
{
    // The order matters. Pending deletions run while the capture still exists, so messages from
    // destructors count, and the list is copied before the capture goes.
    m_screen.reset();
    flushDeletes();
    QStringList problems = m_capture->problems();
    m_capture.reset();
    // Some platform plugins print this message when a window is shown; it says nothing about the
    // widgets under test.
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    // A failing QVERIFY2 returns at once, so it stands last, after both members have been
    // released.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestGradeLevel::nineChoicesGiveRowsOfFour()
{
    QFETCH(bool, dark);
    QJsonArray stages;
    for (int i = 1; i <= 9; ++i)
        stages.append(stage(i, QStringLiteral("S%1").arg(i), QJsonArray()));
    auto body = makeBody(dark, 1, 0, 0, teacherData(stages));
    const QList<QPushButton *> buttons = buttonsOf(body.get(), "stageSection");
    QCOMPARE(buttons.size(), 9);
    // Buttons are counted by their y position. QMap sorts its keys, so the values read from the
    // top row down: 4, 4 and 1.
    QMap<int, int> perRow;
    for (QPushButton *b : buttons)
        perRow[b->y()]++;
    QCOMPARE(perRow.values(), (QList<int> { 4, 4, 1 }));
    QCOMPARE(buttons.at(0)->x(), 5);
    // Index 8 is the ninth button, alone in the third row, and starts at the same left edge as the
    // first. The second sits one button and a gap of 10 further right, at 136.
    QCOMPARE(buttons.at(8)->x(), 5);
    QCOMPARE(buttons.at(1)->x(), 5 + 121 + 10);
    QCOMPARE(buttons.first()->size(), QSize(121, 44));
}

void TestGradeLevel::lineFeedAndLongTexts()
{
    QFETCH(bool, dark);
    const QString twoWords = QStringLiteral("Two\nwords");
    const QString longText = QStringLiteral("A rather long name of a school stage");
    auto body
        = makeBody(dark, 1, 0, 0, teacherData({ stage(1, twoWords, QJsonArray()), stage(2, longText, QJsonArray()) }));
    const QList<QPushButton *> buttons = buttonsOf(body.get(), "stageSection");
    QCOMPARE(buttons.size(), 2);
    // The line feed is shown as a space, but the tooltip keeps the name as given.
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Two words"));
    QCOMPARE(buttons.at(0)->toolTip(), twoWords);
    QCOMPARE(buttons.at(1)->toolTip(), longText);
    // The expected text is computed with the button's own font metrics, so the test does not
    // depend on the installed font. The check for the ellipsis character then proves that the name
    // really was shortened, as elidedText returns a fitting text unchanged.
    QCOMPARE(buttons.at(1)->text(), buttons.at(1)->fontMetrics().elidedText(longText, Qt::ElideRight, 79));
    QVERIFY(buttons.at(1)->text().endsWith(QChar(0x2026)));
    QCOMPARE(buttons.at(0)->cursor().shape(), dark ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void TestGradeLevel::darkStartsFromTheDefaults()
{
    // Zero for both ids makes the dark body take the fixture's defaults for identity 1: stage 3
    // and subject 12.
    auto body = makeBody(true, 1, 0, 0, fixture());
    QCOMPARE(body->getSelectedSchoolStageId(), 3ULL);
    QCOMPARE(body->getSelectedGradeSubjectId(), 12ULL);
    QCOMPARE(checkedOf(body.get(), "stageSection"), QStringList { QStringLiteral("Primary school") });
    QCOMPARE(checkedOf(body.get(), "gradeSection"), QStringList { QStringLiteral("Maths") });
    // A stage without a subject is not kept: both values come from the defaults.
    auto partial = makeBody(true, 2, 5, 0, fixture());
    QCOMPARE(partial->getSelectedSchoolStageId(), 2ULL);
    QCOMPARE(partial->getSelectedGradeSubjectId(), 7ULL);
}

void TestGradeLevel::lightHidesGradesUntilAStageIsClicked()
{
    // Stage 3 comes without a subject. The light body drops the pair to 0 and 0, where the dark
    // one falls back to the defaults.
    auto body = makeBody(false, 1, 3, 0, fixture());
    QCOMPARE(body->getSelectedSchoolStageId(), 0ULL);
    QCOMPARE(body->getSelectedGradeSubjectId(), 0ULL);
    QVERIFY(checkedOf(body.get(), "stageSection").isEmpty());
    QWidget *grades = section(body.get(), "gradeSection");
    QVERIFY(grades && grades->isHidden());
    QVERIFY(buttonsOf(body.get(), "gradeSection").isEmpty());
    const int before = body->height();
    buttonNamed(body.get(), "stageSection", QStringLiteral("Junior high school"))->click();
    // The macro evaluates its expression again on each try, so section() looks the widget up
    // afresh. The pointer taken before the click must not be used any more, since the click may
    // have replaced that section.
    QTRY_VERIFY(section(body.get(), "gradeSection") && section(body.get(), "gradeSection")->isVisible());
    QCOMPARE(buttonsOf(body.get(), "gradeSection").size(), 9);
    QVERIFY(checkedOf(body.get(), "gradeSection").isEmpty());
    // The body grows to make room for the grade section, possibly only after further events, hence
    // the waiting check.
    QTRY_VERIFY(body->height() > before);
}

void TestGradeLevel::stageClickSignals()
{
    QFETCH(bool, dark);
    auto body = makeBody(dark, 2, 0, 0, fixture());
    QSignalSpy changed(body.get(), &GradeLevelInfoWidgetBase::selectionChanged);
    buttonNamed(body.get(), "stageSection", QStringLiteral("Junior high school"))->click();
    // One click gives one signal, carrying stage and subject. The new stage clears the subject:
    // the dark body goes from its defaults 2 and 7 to 5 and 0. The grade click then fills in 14.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).value<qulonglong>(), 5ULL);
    QCOMPARE(changed.last().at(1).value<qulonglong>(), 0ULL);
    buttonNamed(body.get(), "gradeSection", QStringLiteral("Grade 8"))->click();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(1).value<qulonglong>(), 14ULL);
    QCOMPARE(body->getSelectedGradeSubjectId(), 14ULL);
}

void TestGradeLevel::rememberedSubjectComesBack()
{
    QFETCH(bool, dark);
    auto body = makeBody(dark, 1, 0, 0, fixture());
    buttonNamed(body.get(), "stageSection", QStringLiteral("Primary school"))->click();
    buttonNamed(body.get(), "gradeSection", QStringLiteral("English"))->click();
    QCOMPARE(body->getSelectedGradeSubjectId(), 14ULL);
    buttonNamed(body.get(), "stageSection", QStringLiteral("Junior high school"))->click();
    // Names are not unique across identities: "Junior high school" is stage 4 here but stage 5 for
    // identity 2. No subject was chosen under it yet, so the subject is 0.
    QCOMPARE(body->getSelectedSchoolStageId(), 4ULL);
    QCOMPARE(body->getSelectedGradeSubjectId(), 0ULL);
    buttonNamed(body.get(), "stageSection", QStringLiteral("Primary school"))->click();
    QCOMPARE(body->getSelectedSchoolStageId(), 3ULL);
    // The body remembers the last subject per stage: 14 was chosen under stage 3 and is restored
    // and checked when that stage is clicked again.
    QCOMPARE(body->getSelectedGradeSubjectId(), 14ULL);
    QCOMPARE(checkedOf(body.get(), "gradeSection"), QStringList { QStringLiteral("English") });
    // Remembered subjects outlive an identity change.
    body->changeIdentityId(2, 2, 7);
    // The return to identity 1 names stage 4 and subject 30, so the 14 found after the next click
    // can only come from what was remembered for stage 3.
    body->changeIdentityId(1, 4, 30);
    buttonNamed(body.get(), "stageSection", QStringLiteral("Primary school"))->click();
    QCOMPARE(body->getSelectedGradeSubjectId(), 14ULL);
}

void TestGradeLevel::foreignSubjectIsCorrectedOnlyInLight()
{
    // Subject 99 does not belong to stage 3. The light body replaces it with 12, while the dark
    // one keeps 99 and shows no grade button as checked.
    auto light = makeBody(false, 1, 3, 99, fixture());
    QCOMPARE(light->getSelectedSchoolStageId(), 3ULL);
    QCOMPARE(light->getSelectedGradeSubjectId(), 12ULL);
    QCOMPARE(checkedOf(light.get(), "gradeSection"), QStringList { QStringLiteral("Maths") });
    auto dark = makeBody(true, 1, 3, 99, fixture());
    QCOMPARE(dark->getSelectedGradeSubjectId(), 99ULL);
    QVERIFY(checkedOf(dark.get(), "gradeSection").isEmpty());
}

void TestGradeLevel::unknownStageTakesTheFirstRecord()
{
    QFETCH(bool, dark);
    // Stage 77 is in no record, so both looks move to stage 3. Subject 31 is foreign to that stage
    // and meets the same split: light changes it to 12, dark keeps it.
    auto body = makeBody(dark, 1, 77, 31, fixture());
    QCOMPARE(body->getSelectedSchoolStageId(), 3ULL);
    QCOMPARE(body->getSelectedGradeSubjectId(), dark ? 31ULL : 12ULL);
    QCOMPARE(buttonsOf(body.get(), "gradeSection").size(), 6);
}

void TestGradeLevel::otherIdentityGetsAnEmptyPanel()
{
    QFETCH(bool, dark);
    // Identity 5 has no panel in either look. The dark body still takes a default pair, 2 and 7,
    // the same one identity 2 gets; the light body stays at 0.
    auto body = makeBody(dark, 5, 0, 0, fixture());
    QVERIFY(body->findChildren<QPushButton *>().isEmpty());
    QCOMPARE(body->getSelectedSchoolStageId(), dark ? 2ULL : 0ULL);
    QCOMPARE(body->getSelectedGradeSubjectId(), dark ? 7ULL : 0ULL);
    auto given = makeBody(dark, 5, 8, 16, fixture());
    QCOMPARE(given->getSelectedSchoolStageId(), 8ULL);
    // A click reaching the slot builds nothing without a panel column.
    QSignalSpy changed(given.get(), &GradeLevelInfoWidgetBase::selectionChanged);
    // There is no button to click, so the slot is called directly. The selection signal is still
    // emitted once.
    given->onEduStageButtonClicked(3);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!section(given.get(), "gradeSection"));
}

void TestGradeLevel::emptyTeacherListBuildsNoGradeSection()
{
    QFETCH(bool, dark);
    auto body = makeBody(dark, 1, 0, 0, teacherData(QJsonArray()));
    QVERIFY(body->findChildren<QLabel *>().isEmpty());
    // Stage 4 is in no list here, yet the slot accepts it as the selection. Only the building of
    // the grade section is skipped.
    body->onEduStageButtonClicked(4);
    QCOMPARE(body->getSelectedSchoolStageId(), 4ULL);
    QVERIFY(!section(body.get(), "gradeSection"));
}

void TestGradeLevel::studentWithoutDataShowsTwoEmptySections()
{
    // Unlike a teacher with an empty list, identity 2 without data still gets both sections, each
    // holding nothing but its label.
    auto body = makeBody(true, 2, 0, 0, QJsonObject());
    QCOMPARE(body->getSelectedSchoolStageId(), 0ULL);
    QVERIFY(section(body.get(), "stageSection"));
    QVERIFY(section(body.get(), "gradeSection"));
    QVERIFY(body->findChildren<QPushButton *>().isEmpty());
    QCOMPARE(body->findChildren<QLabel *>().size(), 2);
}

void TestGradeLevel::changeIdentityRebuildsThePanel()
{
    QFETCH(bool, dark);
    auto body = makeBody(dark, 1, 3, 12, fixture());
    QSignalSpy changed(body.get(), &GradeLevelInfoWidgetBase::selectionChanged);
    // A new identity takes the pair it is given: stage 5 and subject 13, which is "Grade 7". The
    // spy was set up before this call, so its count of 0 below shows that neither call emits
    // selectionChanged.
    body->changeIdentityId(2, 5, 13);
    QCOMPARE(body->getIdentityId(), 2);
    QCOMPARE(body->getSelectedSchoolStageId(), 5ULL);
    QCOMPARE(checkedOf(body.get(), "gradeSection"), QStringList { QStringLiteral("Grade 7") });
    QCOMPARE(buttonsOf(body.get(), "stageSection").size(), 3);
    // The same identity keeps the pair and only resizes.
    body->changeIdentityId(2, 8, 16);
    QCOMPARE(body->getSelectedSchoolStageId(), 5ULL);
    QCOMPARE(changed.count(), 0);
    // The body's height settles at both sections plus 30 in total; the check waits, as the resize
    // may need further events.
    QTRY_COMPARE(body->height(),
        section(body.get(), "stageSection")->height() + section(body.get(), "gradeSection")->height() + 30);
}

void TestGradeLevel::lightSkipsEmptyChoicesDarkShowsThem()
{
    const QJsonObject object = teacherData({ stage(1, "A", QJsonArray()), stage(2, QString(), QJsonArray()) });
    // The temporary body lives until the end of the full expression, so only the size of the list
    // may be used; the button pointers dangle afterwards.
    QCOMPARE(buttonsOf(makeBody(false, 1, 0, 0, object).get(), "stageSection").size(), 1);
    QCOMPARE(buttonsOf(makeBody(true, 1, 0, 0, object).get(), "stageSection").size(), 2);
}

void TestGradeLevel::choiceButtonsLookAsTheirSheet_data()
{
    // At 2560 the scale is 2560 / 1920, or 4/3, with fractions cut off: 400 becomes 533, 14
    // becomes 18 and 600 becomes 800.
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("light") << false << 1920 << choiceSheet(false, 0, 0, 0);
    QTest::newRow("dark") << true << 1920 << choiceSheet(true, 400, 14, 600);
    // The weights scale with the screen too.
    QTest::newRow("dark at 2560") << true << 2560 << choiceSheet(true, 533, 18, 800);
}

void TestGradeLevel::choiceButtonsLookAsTheirSheet()
{
    QFETCH(bool, dark);
    QFETCH(int, screenWidth);
    QFETCH(QString, sheet);
    // The old screen must go before the new one is made. The ScreenWidth destructor clears the
    // current source, so a plain assignment would build the new screen first and then clear it
    // while destroying the old.
    m_screen.reset();
    m_screen = std::make_unique<ScreenWidth>(screenWidth);
    // Checked and unchecked buttons in both sections.
    auto body = makeBody(dark, 1, 3, 12, fixture());
    QCOMPARE(checkedOf(body.get(), "gradeSection").size(), 1);
    for (const char *name : { "stageSection", "gradeSection" }) {
        const QList<QPushButton *> buttons = buttonsOf(body.get(), name);
        // Without this check a missing section would give an empty loop and the test would pass
        // without comparing a button.
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons)
            QVERIFY2(looksAsWithSheet(button, dark, sheet), qPrintable(button->toolTip()));
    }
}

void TestGradeLevel::darkSizesAt2560()
{
    m_screen.reset();
    m_screen = std::make_unique<ScreenWidth>(2560);
    auto body = makeBody(true, 1, 0, 0, fixture());
    QPushButton *button = buttonsOf(body.get(), "stageSection").first();
    // 121 by 44 scaled by 4/3 gives 161.3 by 58.7, cut to 161 by 58. The label's weight stays 600,
    // unlike the weights of the choice buttons.
    QCOMPARE(button->size(), QSize(161, 58));
    QLabel *label = section(body.get(), "stageSection")->findChild<QLabel *>();
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel{font-size:18px;color:#868686;font-weight:600;}"));
    QCOMPARE(label->text(), trId("ID_SelectEducationLevel"));
    QCOMPARE(body->findChildren<QWidget *>().first()->width(), 754);
}

void TestGradeLevel::pageHeadingFollowsIdentity()
{
    // Identity 1 has a heading of its own; 2 and 3 share the other one.
    const QPair<int, const char *> cases[]
        = { { 1, "ID_ImproveYourTeachingSubject" }, { 2, "ID_ImproveYourGrade" }, { 3, "ID_ImproveYourGrade" } };
    for (const auto &c : cases) {
        GradeLevelWidget page(c.first, fixture(), QStringLiteral("en"));
        QCOMPARE(page.titleLabel()->text(), trId(c.second));
        QCOMPARE(page.size(), QSize(570, 532));
    }
}

void TestGradeLevel::finishFollowsThePair()
{
    QFETCH(bool, dark);
    std::unique_ptr<QWidget> page;
    if (dark)
        page.reset(new GradeLevelWidgetX(2, QJsonObject(), QStringLiteral("en")));
    else
        page.reset(new GradeLevelWidget(2, fixture(), QStringLiteral("en")));
    page->show();
    QPushButton *finish = nullptr;
    for (QPushButton *b : page->findChildren<QPushButton *>()) {
        if (b->text() == trId("ID_TemBrixBox_ButtonFinish"))
            finish = b;
    }
    QVERIFY(finish);
    QVERIFY(!finish->isEnabled());
    if (dark)
        return;
    auto *body = page->findChild<GradeLevelInfoWidgetBase *>();
    buttonNamed(body, "stageSection", QStringLiteral("Junior high school"))->click();
    // A stage alone is not enough. The button is enabled only while both ids are set, so moving to
    // a stage without a remembered subject disables it again.
    QVERIFY(!finish->isEnabled());
    buttonNamed(body, "gradeSection", QStringLiteral("Grade 7"))->click();
    QVERIFY(finish->isEnabled());
    buttonNamed(body, "stageSection", QStringLiteral("Primary school"))->click();
    QVERIFY(!finish->isEnabled());
    buttonNamed(body, "gradeSection", QStringLiteral("Grade 2"))->click();
    QVERIFY(finish->isEnabled());
    // The page is held as a plain QWidget, which has no such member, so the signal is named by its
    // signature text and looked up at run time.
    QSignalSpy finished(page.get(), SIGNAL(sigGradeLevelSelection(int, int, int)));
    finish->click();
    QCOMPARE(finished.count(), 1);
    // The arguments are identity, stage and subject: "Primary school" is stage 2 for identity 2,
    // and "Grade 2" is 8.
    QCOMPARE(finished.first(), (QList<QVariant> { 2, 2, 8 }));
}

void TestGradeLevel::darkPageWithDefaultsStartsEnabled()
{
    GradeLevelWidgetX *page = new GradeLevelWidgetX(1, fixture(), QStringLiteral("en"));
    page->show();
    auto *body = page->findChild<GradeLevelInfoWidgetX *>();
    // topButtons sorts from top to bottom, so the last entry is the lowest button; the next line
    // confirms that it is the finish button.
    QPushButton *finish = topButtons(page).last();
    QCOMPARE(finish->text(), trId("ID_TemBrixBox_ButtonFinish"));
    QVERIFY(finish->isEnabled());
    buttonNamed(body, "stageSection", QStringLiteral("Junior high school"))->click();
    QVERIFY(!finish->isEnabled());
    buttonNamed(body, "gradeSection", QStringLiteral("Music"))->click();
    QVERIFY(finish->isEnabled());
    QSignalSpy finished(page, &GradeLevelWidgetX::sigGradeLevelSelection);
    finish->click();
    // The second click must emit again: finishing neither disables the button nor ends the page by
    // itself.
    finish->click();
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.first(), (QList<QVariant> { 1, 4, 38 }));
    delete page;
}

void TestGradeLevel::idsArriveNarrowedToInt()
{
    // The stage id is 4294967297. The body keeps it whole, but the signal carries int, where only
    // the low 32 bits remain, giving 1. Default subject 12 completes the pair, so the finish
    // button is enabled without a click.
    const QJsonObject object
        = teacherData({ stage((qint64(1) << 32) + 1, "Big", QJsonArray { QJsonObject { { "id", 12 } } }) }, 0, 12);
    auto *page = new GradeLevelWidgetX(1, object, QStringLiteral("en"));
    page->show();
    auto *body = page->findChild<GradeLevelInfoWidgetX *>();
    QCOMPARE(body->getSelectedSchoolStageId(), (1ULL << 32) + 1);
    QSignalSpy finished(page, &GradeLevelWidgetX::sigGradeLevelSelection);
    QPushButton *finish = topButtons(page).last();
    QVERIFY(finish->isEnabled());
    finish->click();
    QCOMPARE(finished.first(), (QList<QVariant> { 1, 1, 12 }));
    delete page;
}

void TestGradeLevel::darkPageSizesAt2560()
{
    m_screen.reset();
    m_screen = std::make_unique<ScreenWidth>(2560);
    auto *page = new GradeLevelWidgetX(1, fixture(), QStringLiteral("en"));
    page->show();
    QCOMPARE(page->size(), QSize(1280, 864));
    const QList<QPushButton *> buttons = topButtons(page);
    QPushButton *finish = buttons.last();
    QCOMPARE(finish->size(), QSize(402, 69));
    QVERIFY(finish->styleSheet().startsWith(QLatin1String("QPushButton{font-size:21px;")));
    // The first entry is the topmost button, the one pagesCloseThroughSigClose uses to close the
    // dark page.
    QCOMPARE(buttons.first()->size(), QSize(48, 48));
    // Only direct children are searched, which leaves out the section labels deeper in the body.
    QLabel *heading = page->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(heading->text(), trId("ID_Select_EducationLevel_Subject"));
    QVERIFY(heading->styleSheet().contains(QLatin1String("font-size:37px;")));
    delete page;
}

void TestGradeLevel::pagesCloseThroughSigClose()
{
    GradeLevelWidget light(1, fixture(), QStringLiteral("en"));
    QSignalSpy lightClose(&light, &GradeLevelWidget::sigClose);
    light.getCloseBtn()->click();
    QCOMPARE(lightClose.count(), 1);
    QPointer<GradeLevelWidgetX> dark = new GradeLevelWidgetX(1, fixture(), QStringLiteral("en"));
    QSignalSpy darkClose(dark.data(), &GradeLevelWidgetX::sigClose);
    dark->show();
    topButtons(dark).first()->click();
    QCOMPARE(darkClose.count(), 1);
    // The click above only announces the wish to close, and the page is still there. It is close()
    // that destroys it, perhaps after further events, so the test waits for the QPointer to turn
    // null.
    dark->close();
    QTRY_VERIFY(dark.isNull());
}

// The macro supplies main with the application object that widgets need. The test class is
// declared in a source file, so its moc file has to be included after it.
QTEST_MAIN(TestGradeLevel)
#include "tst_gradelevel.moc"
