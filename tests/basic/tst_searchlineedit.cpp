/*
 * Checks a base line edit, which draws a short text at its right edge and reports left presses,
 * and a search box with an icon, a clear button and text margins. Every case builds its own box on
 * the stack, so no state passes between cases. Drawing is judged from grabbed images, and events
 * are sent straight to the widget. Cases that rely on resize events or on clicking the clear
 * button first show the box and wait until it is exposed, because a hidden widget gets its resize
 * event late.
 */
#include "basic/KivBaseLineEdit.h"
#include "basic/SearchLineEdit.h"

#include <QPainter>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Lets QMargins travel through addColumn() and QFETCH. The macro specialises a Qt template, so it
// must stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(QMargins)

namespace {

const QColor kIconBlue(QStringLiteral("#3d7eff"));

QToolButton *clearButton(SearchLineEdit *edit)
{
    // Returns the first tool button among the box's children. Callers use the result unchecked, so
    // the box must create its clear button in the constructor.
    return edit->findChild<QToolButton *>();
}

// Whether the stub icon (a blue square inset 2 pixels in its 16 x 16 box) covers x on the middle row.
bool blueAt(const QImage &image, int x)
{
    // The colour is compared exactly, so probes have to keep away from blended edge pixels.
    return image.pixelColor(x, image.height() / 2) == kIconBlue;
}

} // namespace

class TestSearchLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void rightTextEndsAtRightEdge_data();
    void rightTextEndsAtRightEdge();
    void leftPressEmitsClicked();
    void newBoxDefaults();
    void iconPlacement_data();
    void iconPlacement();
    void clearButtonFollowsText();
    void clearButtonGeometryAtHeight32();
    void clearEmitsForceClearBeforeEmptying();
    void clearWithoutIconDoesNotSignal();
    void clearRestoresPlaceholderWithoutFocus();
    void computedMarginsLastUntilResize();
    void focusSignals();
};

void TestSearchLineEdit::rightTextEndsAtRightEdge_data()
{
    QTest::addColumn<QMargins>("textMargins");
    QTest::newRow("no margins") << QMargins();
    QTest::newRow("wide margins") << QMargins(10, 0, 50, 0);
}

// Grabs the box before the right text is set, paints that text onto the picture by hand, and
// expects the box to produce the same pixels. The row with wide margins shows that text margins do
// not move the right text.
void TestSearchLineEdit::rightTextEndsAtRightEdge()
{
    QFETCH(QMargins, textMargins);
    KivBaseLineEdit edit;
    edit.resize(200, 32);
    edit.setTextMargins(textMargins);
    edit.setText(QStringLiteral("input"));
    const QString right = QStringLiteral("12/40");
    QPixmap expected = edit.grab();

    edit.setRightText(right);
    const QImage actual = edit.grab().toImage();

    QFont font = edit.font();
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    const QFontMetrics fm(font);
    {
        // The surrounding block ends the painter before the pixmap is converted to an image.
        QPainter painter(&expected);
        painter.setPen(QColor(153, 153, 153));
        painter.setFont(font);
        // The text ends exactly at x 200, the full width. With a font height of 20 the baseline is
        // (32 + 20) / 2 - 4 = 22.
        painter.drawText(200 - fm.horizontalAdvance(right), (32 + fm.height()) / 2 - 4, right);
    }
    QCOMPARE(actual, expected.toImage());
    QVERIFY(actual != QPixmap(edit.size()).toImage());
}

void TestSearchLineEdit::leftPressEmitsClicked()
{
    KivBaseLineEdit edit;
    QSignalSpy clicked(&edit, &KivBaseLineEdit::clicked);
    QTest::mousePress(&edit, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mousePress(&edit, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    edit.setReadOnly(true);
    QTest::mousePress(&edit, Qt::LeftButton, {}, QPoint(3, 3));
    // The count runs on from the earlier press, so 2 means that a read-only box still reports left
    // presses.
    QCOMPARE(clicked.count(), 2);
}

void TestSearchLineEdit::newBoxDefaults()
{
    SearchLineEdit edit;
    // The left margin of 25 clears the default icon, whose 16-pixel box starts at 8 and ends at
    // 24.
    QCOMPARE(edit.textMargins(), QMargins(25, 0, 20, 0));
    // The box itself is never shown, so isVisible() would be false either way; isHidden() tells
    // whether the button was hidden on purpose.
    QVERIFY(clearButton(&edit)->isHidden());
    QCOMPARE(clearButton(&edit)->cursor().shape(), Qt::PointingHandCursor);
}

void TestSearchLineEdit::iconPlacement_data()
{
    QTest::addColumn<int>("marginLeft");
    // A value of -1 means that setMarginLeft() is not called at all, which keeps the default apart
    // from an explicit 0.
    QTest::addColumn<int>("iconLeft");
    QTest::newRow("default") << -1 << 8;
    QTest::newRow("zero means 8") << 0 << 8;
    QTest::newRow("twelve") << 12 << 12;
}

void TestSearchLineEdit::iconPlacement()
{
    QFETCH(int, marginLeft);
    QFETCH(int, iconLeft);
    SearchLineEdit edit;
    edit.resize(200, 32);
    if (marginLeft >= 0)
        edit.setMarginLeft(marginLeft);
    const QImage image = edit.grab().toImage();
    // With the icon at 8 the blue columns run from 10 to 21, so 9 and 23 must miss while 11 and 20
    // must hit.
    QVERIFY(!blueAt(image, iconLeft + 1));
    QVERIFY(blueAt(image, iconLeft + 3));
    QVERIFY(blueAt(image, iconLeft + 12));
    QVERIFY(!blueAt(image, iconLeft + 15));
}

void TestSearchLineEdit::clearButtonFollowsText()
{
    SearchLineEdit edit;
    QTest::keyClick(&edit, Qt::Key_A);
    QVERIFY(!clearButton(&edit)->isHidden());
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(clearButton(&edit)->isHidden());

    // Takes effect at once on an empty box, and clear() must not hide the button afterwards.
    edit.setPermanentShowClearButton(true);
    QVERIFY(!clearButton(&edit)->isHidden());
    edit.setText(QStringLiteral("x"));
    edit.clear();
    QVERIFY(!clearButton(&edit)->isHidden());
}

void TestSearchLineEdit::clearButtonGeometryAtHeight32()
{
    SearchLineEdit edit;
    edit.resize(200, 32);
    edit.show(); // resize events reach shown widgets
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Centred in height: (32 - 16) / 2 = 8.
    QCOMPARE(clearButton(&edit)->geometry(), QRect(200 - 25, 8, 16, 16));

    // A button sized by setIconSize keeps its size.
    edit.setIconSize(10, 10);
    edit.resize(240, 32);
    // The 10-pixel button stands at x 221 and again in the middle: (32 - 10) / 2 = 11.
    QCOMPARE(clearButton(&edit)->geometry(), QRect(240 - 1 - 10 - 8, 11, 10, 10));
}

void TestSearchLineEdit::clearEmitsForceClearBeforeEmptying()
{
    SearchLineEdit edit;
    edit.resize(200, 32);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setText(QStringLiteral("query"));
    QStringList textAtSignal;
    // Records the text at the moment of the signal, so listeners are shown to still see the old
    // query. The list also proves that the signal came exactly once.
    connect(&edit, &SearchLineEdit::forceClear, this, [&] { textAtSignal.append(edit.text()); });
    QTest::mouseClick(clearButton(&edit), Qt::LeftButton);
    QCOMPARE(textAtSignal, QStringList { "query" });
    QVERIFY(edit.text().isEmpty());
    QVERIFY(clearButton(&edit)->isHidden());
}

void TestSearchLineEdit::clearWithoutIconDoesNotSignal()
{
    SearchLineEdit edit;
    // Without an icon path clear() still empties the box but keeps forceClear silent.
    edit.setPlaceholderIcon(QString(), QSize(16, 16));
    edit.setText(QStringLiteral("query"));
    QSignalSpy forceClear(&edit, &SearchLineEdit::forceClear);
    edit.clear();
    QCOMPARE(forceClear.count(), 0);
    QVERIFY(edit.text().isEmpty());
}

void TestSearchLineEdit::clearRestoresPlaceholderWithoutFocus()
{
    SearchLineEdit edit;
    edit.setPlaceholderText(QStringLiteral("Search"));
    QLineEdit *base = &edit;
    // QLineEdit::setPlaceholderText() is not virtual, so this call changes the displayed
    // placeholder without reaching the search box. clear() must then bring back the text set
    // through SearchLineEdit, together with the default margins.
    base->setPlaceholderText(QStringLiteral("Other"));
    edit.setTextMargins(1, 0, 1, 0);
    edit.clear();
    QCOMPARE(edit.placeholderText(), QStringLiteral("Search"));
    QCOMPARE(edit.textMargins(), QMargins(25, 0, 20, 0));
}

void TestSearchLineEdit::computedMarginsLastUntilResize()
{
    SearchLineEdit edit;
    edit.resize(200, 32);
    edit.show(); // resize events reach shown widgets
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // These two calls come first because the margins are worked out from their values when the
    // icon is set with true.
    edit.setMarginLeft(5);
    edit.setIconSpace(3);
    edit.setPlaceholderIcon(true, QStringLiteral(":/common/images/common/search.svg"), QSize(16, 16));
    // left: 5 + (32 - 2 x 8) + 3; right: 8 + the 16-pixel clear button.
    QCOMPARE(edit.textMargins(), QMargins(24, 0, 24, 0));
    // A resize puts the fixed default margins back, so the computed ones must be requested again
    // after each size change.
    edit.resize(220, 32);
    QCOMPARE(edit.textMargins(), QMargins(25, 0, 20, 0));

    // With false the icon is set and the margins stay as they are.
    edit.setPlaceholderIcon(false, QStringLiteral(":/common/images/common/search.svg"), QSize(16, 16));
    QCOMPARE(edit.textMargins(), QMargins(25, 0, 20, 0));
}

void TestSearchLineEdit::focusSignals()
{
    SearchLineEdit edit;
    QSignalSpy in(&edit, &SearchLineEdit::focusIn);
    QSignalSpy out(&edit, &SearchLineEdit::focusOut);
    QFocusEvent focusIn(QEvent::FocusIn);
    QFocusEvent focusOut(QEvent::FocusOut);
    // Sent directly, so the case does not depend on the window system giving the box real focus.
    QApplication::sendEvent(&edit, &focusIn);
    QCOMPARE(in.count(), 1);
    QApplication::sendEvent(&edit, &focusOut);
    QCOMPARE(out.count(), 1);
}

QTEST_MAIN(TestSearchLineEdit)
#include "tst_searchlineedit.moc"
