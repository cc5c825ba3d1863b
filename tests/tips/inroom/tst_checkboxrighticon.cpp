/*
 * Checks a row with a text label at the left and a check box at the right end, where the label's
 * colour follows the checked state. A click on the box toggles, recolours and then emits clicked,
 * while setChecked recolours without a signal. The tests reach the inner box and label by type and
 * compare the label's style sheet as a whole string.
 */
#include "tips/inroom/CheckBoxRightIcon.h"

#include "KivColor.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Level 0 is the checked colour and level 2 the unchecked one. The string has to match the
// widget's sheet character for character, but the colour is looked up, so a palette change does
// not break the tests.
QString sheetFor(int level)
{
    return QStringLiteral("QLabel{background:transparent;font-size:12px;color:%1;}")
        .arg(toString(KivColor::textColor(level)));
}

} // namespace

class TestCheckBoxRightIcon : public QObject
{
    Q_OBJECT

private slots:
    void layoutPutsBoxAtRightEnd();
    void clickOnBoxTogglesAndRecolours();
    void clickOnTextChangesNothing();
    void setCheckedRecoloursSilently();
    void focusPolicyReachesBoth();
};

void TestCheckBoxRightIcon::layoutPutsBoxAtRightEnd()
{
    QWidget parent;
    // Owned by the parent, which deletes it at the end of the test.
    auto *row = new CheckBoxRightIcon(QStringLiteral("Mute on entry"), &parent);
    row->resize(300, 24);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto *box = row->findChild<QCheckBox *>();
    auto *label = row->findChild<QLabel *>();
    QCOMPARE(row->height(), 24);
    QCOMPARE(box->size(), QSize(24, 24));
    // In a row 300 wide the box covers x 276 to 299, flush with the right edge.
    QCOMPARE(box->geometry().right(), row->width() - 1);
    QCOMPARE(label->x(), 0);
    QCOMPARE(label->text(), QStringLiteral("Mute on entry"));
    QVERIFY(!row->isChecked());
    QCOMPARE(label->styleSheet(), sheetFor(2));
}

void TestCheckBoxRightIcon::clickOnBoxTogglesAndRecolours()
{
    CheckBoxRightIcon row(QStringLiteral("Mute"), nullptr);
    row.resize(200, 24);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    auto *box = row.findChild<QCheckBox *>();
    auto *label = row.findChild<QLabel *>();
    QStringList seenSheets;
    // Reads the sheet while the signal is being delivered, which proves the recolouring is done
    // before receivers run.
    connect(&row, &CheckBoxRightIcon::clicked, this, [&] { seenSheets << label->styleSheet(); });
    QSignalSpy spy(&row, &CheckBoxRightIcon::clicked);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(row.isChecked());
    QCOMPARE(seenSheets, QStringList { sheetFor(0) });
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(label->styleSheet(), sheetFor(2));
}

void TestCheckBoxRightIcon::clickOnTextChangesNothing()
{
    CheckBoxRightIcon row(QStringLiteral("Mute"), nullptr);
    row.resize(200, 24);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy spy(&row, &CheckBoxRightIcon::clicked);
    // The label is not a second hit area: only the box itself toggles.
    QTest::mouseClick(row.findChild<QLabel *>(), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!row.isChecked());
}

void TestCheckBoxRightIcon::setCheckedRecoloursSilently()
{
    CheckBoxRightIcon row(QStringLiteral("Mute"), nullptr);
    // The spy is attached before setChecked, so a signal sent from inside that call would be
    // counted.
    QSignalSpy spy(&row, &CheckBoxRightIcon::clicked);
    row.setChecked(true);
    QVERIFY(row.isChecked());
    QCOMPARE(row.findChild<QLabel *>()->styleSheet(), sheetFor(0));
    QCOMPARE(spy.count(), 0);
}

void TestCheckBoxRightIcon::focusPolicyReachesBoth()
{
    CheckBoxRightIcon row(QStringLiteral("Mute"), nullptr);
    row.setCheckBoxFocusPolicy(Qt::NoFocus);
    QCOMPARE(row.findChild<QCheckBox *>()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(row.findChild<QLabel *>()->focusPolicy(), Qt::NoFocus);
    // A QLabel starts with NoFocus, so only this second policy proves that the call reaches the
    // label.
    row.setCheckBoxFocusPolicy(Qt::StrongFocus);
    QCOMPARE(row.findChild<QLabel *>()->focusPolicy(), Qt::StrongFocus);
}

QTEST_MAIN(TestCheckBoxRightIcon)
#include "tst_checkboxrighticon.moc"
