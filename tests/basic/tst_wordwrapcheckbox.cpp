/*
 * Checks the word-wrapping check boxes and radio buttons, whose text sits in a child QLabel rather
 * than in the button. The tests set a width, a row count and a text, then compare the label's text
 * and geometry with what the label's own font metrics or laidOutLines() give, so no pixel width of
 * a font is written down. Tests with clicks or focus show a window first and wait until it is
 * exposed.
 */
#include "basic/KivWordWrapCheckBox.h"

#include "MessageCapture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTextLayout>
#include <QtTest>

namespace {

const QString kLongText
    = QStringLiteral("Do not show this reminder again for the current classroom, even when the teacher opens the same "
                     "lesson tomorrow or the day after, unless the settings are reset by the school's administrator");

QLabel *labelOf(QWidget *button)
{
    return button->findChild<QLabel *>();
}

// The lines a word-wrapping layout of the label's font makes of text.
QStringList laidOutLines(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line is read, because setLineWidth() is what decides
        // how much text the line takes.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// U+2026, the character that elidedText() puts at the cut.
const QChar kEllipsis(0x2026);

} // namespace

class TestWordWrapCheckBox : public QObject {
    Q_OBJECT

private slots:
    void rowCountCutsText_data();
    void rowCountCutsText();
    void cutsFiveRowsToThree();
    void fittingTextIsUnchanged();
    void laterWidthDoesNotCutAgain();
    void clickOnTextToggles_data();
    void clickOnTextToggles();
    void sizeHintFollowsLabel();
    void labelWidthFollowsFixedWidth();
    void radioButtonsStayExclusive();
    void focusFrameOnlyWithFocus();
};

void TestWordWrapCheckBox::rowCountCutsText_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<bool>("elided");
    QTest::newRow("free") << -1 << false;
    // Counts of 0 and -5 are expected to cut like 1; of the values here only -1 lifts the limit.
    QTest::newRow("one") << 1 << true;
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("negative") << -5 << true;
}

void TestWordWrapCheckBox::rowCountCutsText()
{
    QFETCH(int, rowCount);
    QFETCH(bool, elided);
    KivWordWrapCheckBox box;
    box.setFixedWidth(300);
    box.setRowCount(rowCount);
    box.setText(kLongText);
    QLabel *label = labelOf(&box);
    QVERIFY(label);
    // The button's own text stays empty, otherwise it would be painted as well as the label.
    QVERIFY(box.text().isEmpty());
    if (!elided) {
        QCOMPARE(label->text(), kLongText);
        return;
    }
    const QString expected = label->fontMetrics().elidedText(kLongText, Qt::ElideRight, label->width());
    QCOMPARE(label->text(), expected);
    QVERIFY(label->text().endsWith(kEllipsis));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
}

void TestWordWrapCheckBox::cutsFiveRowsToThree()
{
    KivWordWrapCheckBox box;
    box.setFixedWidth(220);
    QLabel *label = labelOf(&box);
    const QStringList lines = laidOutLines(kLongText, label->font(), label->width());
    // The expected text below needs five full rows, so a font that makes fewer is reported here
    // with the number of rows it made.
    QVERIFY2(lines.size() >= 5, qPrintable(QString::number(lines.size())));
    const QString fiveRows = lines.mid(0, 5).join(QString());

    box.setRowCount(3);
    box.setText(fiveRows);
    // The first two rows stay as laid out, and rows three to five are joined and elided into one
    // label width. With rows of 30 and 28 characters, rest would start at character 58.
    const QString rest = fiveRows.mid(lines.at(0).size() + lines.at(1).size());
    const QString expected
        = lines.at(0) + lines.at(1) + label->fontMetrics().elidedText(rest, Qt::ElideRight, label->width());
    QCOMPARE(label->text(), expected);
    QVERIFY(label->text().endsWith(kEllipsis));
    // The word-wrapping label shows it in exactly three rows.
    QCOMPARE(laidOutLines(label->text(), label->font(), label->width()).size(), 3);
}

void TestWordWrapCheckBox::fittingTextIsUnchanged()
{
    KivWordWrapCheckBox box;
    box.setFixedWidth(300);
    box.setRowCount(3);
    box.setText(QStringLiteral("Remember me"));
    QCOMPARE(labelOf(&box)->text(), QStringLiteral("Remember me"));
    // An empty text replaces the earlier one instead of leaving it on show.
    box.setText(QString());
    QCOMPARE(labelOf(&box)->text(), QString());
}

void TestWordWrapCheckBox::laterWidthDoesNotCutAgain()
{
    KivWordWrapCheckBox box;
    box.setFixedWidth(200);
    box.setRowCount(1);
    box.setText(kLongText);
    const QString shown = labelOf(&box)->text();
    // The cut is made in setText() with the width and count of that moment, so both have to be set
    // before the text. Neither the wider box nor the lifted limit brings the lost words back.
    box.setFixedWidth(600);
    box.setRowCount(-1);
    QCOMPARE(labelOf(&box)->text(), shown);
}

void TestWordWrapCheckBox::clickOnTextToggles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("left check box") << QStringLiteral("left");
    QTest::newRow("radio button") << QStringLiteral("radio");
    QTest::newRow("right check box") << QStringLiteral("right");
}

void TestWordWrapCheckBox::clickOnTextToggles()
{
    QFETCH(QString, kind);
    QWidget window;
    QAbstractButton *button = nullptr;
    if (kind == QLatin1String("left")) {
        auto *b = new KivWordWrapCheckBox(&window);
        b->setFixedWidth(260);
        b->setText(kLongText);
        button = b;
    } else if (kind == QLatin1String("radio")) {
        auto *b = new KivWordWrapRadioButton(&window);
        b->setFixedWidth(260);
        b->setText(kLongText);
        button = b;
    } else {
        auto *b = new RightWordWrapCheckBox(&window);
        b->setFixedWidth(260);
        b->setText(kLongText);
        button = b;
    }
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QLabel *label = labelOf(button);
    // More than two rows are needed for the click near the bottom edge to fall outside the first
    // one.
    QVERIFY(label->height() > 2 * label->fontMetrics().height());
    QSignalSpy toggled(button, &QAbstractButton::toggled);
    // A click on the last row of the wrapped text.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(label->width() / 3, label->height() - 4));
    // One click has to give one signal: if label and button both handled it, the box would toggle
    // twice and end unchecked.
    QCOMPARE(toggled.count(), 1);
    QVERIFY(button->isChecked());
}

void TestWordWrapCheckBox::sizeHintFollowsLabel()
{
    KivWordWrapCheckBox box;
    box.setFixedWidth(240);
    box.setText(kLongText);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLabel *label = labelOf(&box);
    // The hint depends on the height the label has after layout, hence the shown window above,
    // plus 8 pixels.
    QCOMPARE(box.sizeHint(), QSize(box.width(), label->height() + 8));
    QVERIFY(label->height() > 2 * label->fontMetrics().height());
}

void TestWordWrapCheckBox::labelWidthFollowsFixedWidth()
{
    KivWordWrapCheckBox left;
    left.setFixedWidth(300);
    // The left margin keeps room beside the text and 10 more pixels are taken off: a margin of 20
    // would leave a label of 270.
    QCOMPARE(labelOf(&left)->width(), 300 - left.layout()->contentsMargins().left() - 10);
    QVERIFY(left.layout()->contentsMargins().left() > 4);

    RightWordWrapCheckBox right;
    right.setFixedWidth(300);
    // In the right-hand variant the text starts at the very edge and just the right margin is
    // taken off, without the extra 10.
    QCOMPARE(right.layout()->contentsMargins().left(), 0);
    QCOMPARE(labelOf(&right)->width(), 300 - right.layout()->contentsMargins().right());
}

void TestWordWrapCheckBox::radioButtonsStayExclusive()
{
    QWidget window;
    // Both buttons have the same parent because Qt's automatic exclusion works among siblings.
    auto *a = new KivWordWrapRadioButton(&window);
    auto *b = new KivWordWrapRadioButton(&window);
    a->setText(QStringLiteral("Teacher"));
    b->setText(QStringLiteral("Student"));
    b->move(0, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(a->isChecked());
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(b->isChecked());
    QVERIFY(!a->isChecked());
}

void TestWordWrapCheckBox::focusFrameOnlyWithFocus()
{
    MessageCapture capture;
    QWidget window;
    auto *box = new KivWordWrapCheckBox(&window);
    box->setFixedWidth(200);
    box->setText(QStringLiteral("Remember me"));
    auto *other = new KivWordWrapCheckBox(&window);
    other->move(0, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus is moved away from box explicitly, since showing the window may give it to the first
    // child. Tab from the last widget then wraps round to box.
    other->setFocus();
    const QImage unfocused = box->grab().toImage();
    // A focus frame shows once the keyboard has moved focus.
    QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(box->hasFocus());
    const QImage focused = box->grab().toImage();
    QVERIFY(unfocused != focused);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

QTEST_MAIN(TestWordWrapCheckBox)
#include "tst_wordwrapcheckbox.moc"
