/*
 * Checks the text margins, clear button, icon painting and signals of KivSearchLineEdit against
 * pixel values worked out for fixed sizes. Each test builds its own edit and shows it at a set
 * size where geometry matters. Focus changes are sent straight to the edit as events, so they do
 * not depend on which window is active. The scale value is shared by all tests, so cleanup puts it
 * back to 1.0 before it looks at the captured messages.
 */
#include "account/KivSearchLineEdit.h"

#include "KivLoginWidgetBase.h"
#include "MessageCapture.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Lets a QMargins be stored in a QVariant, which the test table needs for its expected column.
Q_DECLARE_METATYPE(QMargins)

namespace {

const QString kIcon = QStringLiteral(":/images/search.svg");
const QColor kIconBlue(QStringLiteral("#3d7eff"));

QToolButton *clearButton(KivSearchLineEdit *edit)
{
    return edit->findChild<QToolButton *>();
}

void showAt(KivSearchLineEdit &edit, const QSize &size)
{
    edit.resize(size);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
}

// sendEvent delivers at once, so the edit has handled the event on return. The real keyboard focus
// does not move.
void sendFocus(KivSearchLineEdit &edit, QEvent::Type type)
{
    QFocusEvent event(type);
    QApplication::sendEvent(&edit, &event);
}

} // namespace

class TestKivSearchLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutIconMarginsNeverChange();
    void standardMarginsFollowTheIcon_data();
    void standardMarginsFollowTheIcon();
    void applyFormLeavesOneMarginAtTheRight();
    void focusOutRestoresPlaceholderOnlyWhenEmpty();
    void clearEmitsForceClearOnlyWithIcon();
    void clearButtonVisibility();
    void clearButtonSitsTwoPixelsInside();
    void iconIsPaintedWithText();
    void contextMenuStateStartsClosed();

private:
    std::unique_ptr<MessageCapture> m_capture;
};

void TestKivSearchLineEdit::init()
{
    m_capture = std::make_unique<MessageCapture>();
}

void TestKivSearchLineEdit::cleanup()
{
    // Comes before the check below, which returns on failure and would leave the scale to the next
    // test.
    KivLoginWidgetBase::setScaleValue(1.0);
    const QStringList problems = m_capture->problems();
    m_capture.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Runs through focus, resize, text and clear, the events that set margins once an icon is present.
// Without one, the margins set by hand must survive them all.
void TestKivSearchLineEdit::withoutIconMarginsNeverChange()
{
    KivSearchLineEdit edit;
    showAt(edit, QSize(200, 36));
    edit.setTextMargins(3, 0, 4, 0);
    sendFocus(edit, QEvent::FocusIn);
    sendFocus(edit, QEvent::FocusOut);
    edit.resize(220, 36);
    edit.setText(QStringLiteral("x"));
    QSignalSpy forceClear(&edit, &KivSearchLineEdit::forceClear);
    edit.clear();
    QCOMPARE(forceClear.count(), 0);
    QCOMPARE(edit.textMargins(), QMargins(3, 0, 4, 0));
}

void TestKivSearchLineEdit::standardMarginsFollowTheIcon_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("marginLeft");
    QTest::addColumn<int>("iconSpace");
    QTest::addColumn<QMargins>("expected");
    // Height 36, icon 24: margin ceil(6) = 6, icon square 24, clear button 12 wide.
    QTest::newRow("default left") << 1.0 << -1 << 0 << QMargins(8 + 24, 0, 12 + 12, 0);
    // Both -1 and 0 select the default left margin, 8 times the scale: 8 x 1.5 = 12. A positive
    // value, as in the next row, is used unscaled: 5 + 24 + 3 = 32.
    QTest::newRow("zero keeps the scaled 8") << 1.5 << 0 << 0 << QMargins(12 + 24, 0, 12 + 12, 0);
    QTest::newRow("own left and space") << 1.5 << 5 << 3 << QMargins(5 + 24 + 3, 0, 12 + 12, 0);
    // 8 x 1.3 = 10.4, which becomes 10.
    QTest::newRow("fraction is cut") << 1.3 << -1 << 0 << QMargins(10 + 24, 0, 12 + 12, 0);
}

void TestKivSearchLineEdit::standardMarginsFollowTheIcon()
{
    QFETCH(double, scale);
    QFETCH(int, marginLeft);
    QFETCH(int, iconSpace);
    QFETCH(QMargins, expected);
    KivLoginWidgetBase::setScaleValue(scale);
    KivSearchLineEdit edit;
    edit.setIconSize(12, 12);
    edit.setMarginLeft(marginLeft);
    edit.setIconSpace(iconSpace);
    edit.setPlaceholderIcon(kIcon, QSize(24, 24));
    showAt(edit, QSize(200, 36));
    QCOMPARE(edit.textMargins(), expected);
}

void TestKivSearchLineEdit::applyFormLeavesOneMarginAtTheRight()
{
    KivSearchLineEdit edit;
    edit.setIconSize(12, 12);
    showAt(edit, QSize(200, 36));
    // Set after the edit is shown, so no resize recomputes the margins first. Applying at once
    // gives 12 + 6 = 18 at the right; the next focus event brings the standard 12 + 12 = 24.
    edit.setPlaceholderIcon(true, kIcon, QSize(24, 24));
    QCOMPARE(edit.textMargins(), QMargins(32, 0, 12 + 6, 0));
    sendFocus(edit, QEvent::FocusIn);
    QCOMPARE(edit.textMargins(), QMargins(32, 0, 12 + 12, 0));

    KivSearchLineEdit unapplied;
    unapplied.setTextMargins(1, 0, 1, 0);
    unapplied.setPlaceholderIcon(false, kIcon, QSize(24, 24));
    QCOMPARE(unapplied.textMargins(), QMargins(1, 0, 1, 0));
}

void TestKivSearchLineEdit::focusOutRestoresPlaceholderOnlyWhenEmpty()
{
    KivSearchLineEdit edit;
    edit.setPlaceholderText(QStringLiteral("Search"));
    edit.setPlaceholderIcon(true, kIcon, QSize(24, 24));
    showAt(edit, QSize(200, 36));
    QSignalSpy out(&edit, &KivSearchLineEdit::focusOut);
    QSignalSpy in(&edit, &KivSearchLineEdit::focusIn);

    // setPlaceholderText is not virtual in QLineEdit, so the call through the base pointer changes
    // the visible placeholder while the edit still remembers Search.
    QLineEdit *base = &edit;
    base->setPlaceholderText(QStringLiteral("Typing"));
    edit.setText(QStringLiteral("ch"));
    sendFocus(edit, QEvent::FocusOut);
    QCOMPARE(edit.placeholderText(), QStringLiteral("Typing"));

    edit.setText(QString());
    sendFocus(edit, QEvent::FocusIn);
    sendFocus(edit, QEvent::FocusOut);
    QCOMPARE(edit.placeholderText(), QStringLiteral("Search"));
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 2);
}

void TestKivSearchLineEdit::clearEmitsForceClearOnlyWithIcon()
{
    KivSearchLineEdit edit;
    edit.setPlaceholderIcon(kIcon, QSize(24, 24));
    showAt(edit, QSize(200, 36));
    edit.setText(QStringLiteral("86"));
    QStringList textAtSignal;
    // Reads the text inside the signal, which shows that forceClear comes before the text is
    // removed. The list also proves that it comes once.
    connect(&edit, &KivSearchLineEdit::forceClear, this, [&] { textAtSignal.append(edit.text()); });
    QTest::mouseClick(clearButton(&edit), Qt::LeftButton);
    QCOMPARE(textAtSignal, QStringList { QStringLiteral("86") });
    QVERIFY(edit.text().isEmpty());
}

void TestKivSearchLineEdit::clearButtonVisibility()
{
    KivSearchLineEdit edit;
    // The edit is never shown here, so isVisible() would be false in any case; isHidden() tells
    // the button's own state.
    QVERIFY(clearButton(&edit)->isHidden());
    QTest::keyClick(&edit, Qt::Key_8);
    QVERIFY(!clearButton(&edit)->isHidden());
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(clearButton(&edit)->isHidden());
    edit.setPermanentShowClearButton(true);
    QVERIFY(!clearButton(&edit)->isHidden());
}

void TestKivSearchLineEdit::clearButtonSitsTwoPixelsInside()
{
    KivSearchLineEdit edit;
    edit.setPlaceholderIcon(kIcon, QSize(24, 24));
    showAt(edit, QSize(200, 36));
    // Square of 36 - 2 x 6; x = 199 - 24 - 6 - 2.
    QCOMPARE(clearButton(&edit)->geometry(), QRect(167, 6, 24, 24));
    edit.setIconSize(12, 12);
    edit.resize(210, 36);
    // The button is centred by its own height, (36 - 12) / 2 = 12, while the 6 in x still comes
    // from the 24-pixel placeholder icon.
    QCOMPARE(clearButton(&edit)->geometry(), QRect(209 - 12 - 6 - 2, 12, 12, 12));
}

void TestKivSearchLineEdit::iconIsPaintedWithText()
{
    KivSearchLineEdit edit;
    edit.setPlaceholderIcon(kIcon, QSize(16, 16));
    edit.setText(QStringLiteral("text"));
    showAt(edit, QSize(200, 32));
    const QImage image = edit.grab().toImage();
    // The stub icon is a blue square inset 2 pixels in its 16 x 16 box, left at 8.
    QCOMPARE(image.pixelColor(8 + 8, 16), kIconBlue);
    QVERIFY(image.pixelColor(8 + 15, 16) != kIconBlue);
    // A repaint reuses the rendering and gives the same pixels.
    QCOMPARE(edit.grab().toImage(), image);
}

void TestKivSearchLineEdit::contextMenuStateStartsClosed()
{
    KivSearchLineEdit edit(QStringLiteral("x"));
    QCOMPARE(edit.text(), QStringLiteral("x"));
    QVERIFY(!edit.isPopupedMenu());
}

QTEST_MAIN(TestKivSearchLineEdit)
#include "tst_kivsearchlineedit.moc"
