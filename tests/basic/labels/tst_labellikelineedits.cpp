/*
 * Plays whole editing rounds on two line edits that look like labels until they get focus: set a
 * text, focus, type, drop focus, then compare. Two readings matter throughout: edit->text() is the
 * stored value, while edit->QLineEdit::text() is what the field shows now, which may be elided or
 * lack the file suffix. makeEdit() puts the edit into the window from init() and waits for it to
 * become active, which focus changes depend on; startEditing() and typeOver() then act as the
 * user. cleanup() destroys the window first and checks the captured messages afterwards.
 */
#include "basic/labels/KivFileLineEdit.h"
#include "basic/labels/KivTextLineEdit.h"

#include "MessageCapture.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {

// Maximum width that makeEdit() gives to each edit, and the base of the expected widths below.
constexpr int kMax = 200;

// Pixels of the stub icon (a blue square) in the columns from left on.
int iconPixels(const QImage &image, int left)
{
    // Passing 0 for left counts the whole image; a larger value limits the count to a strip at the
    // right edge.
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += (c.blue() > 200 && c.red() < 120) ? 1 : 0;
        }
    }
    return n;
}

// Bounding box of the pixels of one colour.
QRect colourBox(const QImage &image, const QColor &colour)
{
    // A default QRect is null, and uniting it with a first pixel yields just that pixel. If no
    // pixel matches, the box stays null, which the hover test relies on. The match is exact, so
    // blended edge pixels are left out.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestLabelLikeLineEdits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileEditKeepsSuffixApart();
    void suffixRules_data();
    void suffixRules();
    void editBeforeAnyNameTakesInitialSuffix();
    void emptyEditKeepsNameUnlessAllowed();
    void emptyEditAllowed_data();
    void emptyEditAllowed();
    void wideNameElidesAndShowsToolTip();
    void setTextDuringEditingWaitsForEnd();
    void returnEndsEditing_data();
    void returnEndsEditing();
    void placeholderWidthIsNotCapped_data();
    void placeholderWidthIsNotCapped();
    void readOnlyDisables();
    void notEditableReportsClicks();
    void pressThatGaveFocusIsSwallowed();
    void textEditPaintsIconOnlyWhileDisplaying();
    void fileEditLogsWidths();
    void textEditIconFollowsHoverSizeAndOffset();

private:
    template <typename Edit> Edit *makeEdit();
    void startEditing(QLineEdit *edit);
    void typeOver(QLineEdit *edit, const QString &text);

    QScopedPointer<MessageCapture> m_capture;
    QScopedPointer<QWidget> m_window;
};

void TestLabelLikeLineEdits::init()
{
    // The capture comes before the window, so messages from building the widgets are recorded too.
    m_capture.reset(new MessageCapture);
    m_window.reset(new QWidget);
    m_window->resize(400, 60);
}

void TestLabelLikeLineEdits::cleanup()
{
    // Destroying the window deletes its child edits, and anything they log while dying still
    // reaches the check below.
    m_window.reset();
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
}

template <typename Edit> Edit *TestLabelLikeLineEdits::makeEdit()
{
    // The window owns the edit, so the returned pointer is valid until cleanup().
    auto *edit = new Edit(m_window.data());
    edit->move(10, 10);
    edit->setMaximumWidth(kMax);
    m_window->show();
    m_window->activateWindow();
    // QVERIFY contains a plain return and cannot be used in a function that returns a value. The
    // warning lands in the capture instead, which cleanup() checks.
    if (!QTest::qWaitForWindowActive(m_window.data()))
        qWarning("window not active");
    return edit;
}

void TestLabelLikeLineEdits::startEditing(QLineEdit *edit)
{
    // Focus arrives as if by a click, so the edit swallows the next mouse press as the one that
    // caused it; pressThatGaveFocusIsSwallowed() shows this. If the check below fails, only this
    // helper returns: the test is marked as failed but runs on.
    edit->setFocus(Qt::MouseFocusReason);
    QVERIFY(edit->hasFocus());
}

void TestLabelLikeLineEdits::typeOver(QLineEdit *edit, const QString &text)
{
    // Real key events are used so that the change counts as typing. With an empty text the field
    // is simply left empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void TestLabelLikeLineEdits::fileEditKeepsSuffixApart()
{
    auto *edit = makeEdit<KivFileLineEdit>();
    edit->setText(QStringLiteral("annual.report.zpk"));
    QSignalSpy in(edit, &KivFileLineEdit::focusIn);
    QSignalSpy out(edit, &KivFileLineEdit::focusOut);
    startEditing(edit);
    QCOMPARE(in.count(), 1);
    // Only the last extension is taken off for editing: "annual.report.zpk" becomes
    // "annual.report".
    QCOMPARE(edit->QLineEdit::text(), QStringLiteral("annual.report"));
    // While editing, the field takes the full maximum width, so there is room to type whatever the
    // length of the name.
    QCOMPARE(edit->width(), kMax);
    QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
    typeOver(edit, QStringLiteral("plan"));
    edit->clearFocus();
    QCOMPARE(out.count(), 1);
    QCOMPARE(edit->text(), QStringLiteral("plan.zpk"));
    QCOMPARE(edit->QLineEdit::text(), QStringLiteral("plan.zpk"));
    QCOMPARE(edit->cursor().shape(), Qt::PointingHandCursor);
    // Back in label form the width shrinks to the shown text plus 6 px.
    QCOMPARE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("plan.zpk")) + 6);
}

void TestLabelLikeLineEdits::suffixRules_data()
{
    // Each row is one round: name is set, editable is what appears on focus, edited is typed over
    // it, and stored is what text() returns after focus is lost.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("editable");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("stored");
    QTest::newRow("two extensions") << "plan.tar.zpk"
                                    << "plan.tar"
                                    << "draft.tar"
                                    << "draft.tar.zpk";
    // The whole name is suffix, so the field opens empty, and typing "x" gives "x.zpk".
    QTest::newRow("suffix only") << ".zpk"
                                 << ""
                                 << "x"
                                 << "x.zpk";
    // The suffix inside the name is not the file's.
    QTest::newRow("suffix inside") << "a.zpk.old.zpk"
                                   << "a.zpk.old"
                                   << "a.zpk.old2"
                                   << "a.zpk.old2.zpk";
    // A name without a dot clears the remembered suffix, so "NOTES" is stored as typed and does
    // not gain ".zpk".
    QTest::newRow("no extension") << "README"
                                  << "README"
                                  << "NOTES"
                                  << "NOTES";
}

void TestLabelLikeLineEdits::suffixRules()
{
    QFETCH(QString, name);
    QFETCH(QString, editable);
    QFETCH(QString, edited);
    QFETCH(QString, stored);
    auto *edit = makeEdit<KivFileLineEdit>();
    edit->setText(name);
    startEditing(edit);
    QCOMPARE(edit->QLineEdit::text(), editable);
    typeOver(edit, edited);
    edit->clearFocus();
    QCOMPARE(edit->text(), stored);
}

void TestLabelLikeLineEdits::editBeforeAnyNameTakesInitialSuffix()
{
    auto *edit = makeEdit<KivFileLineEdit>();
    // No setText() has run, so the suffix the edit starts with applies. This differs from setting
    // a name that has no extension, which leaves no suffix to add.
    startEditing(edit);
    QTest::keyClicks(edit, QStringLiteral("notes"));
    edit->clearFocus();
    QCOMPARE(edit->text(), QStringLiteral("notes.zpk"));
}

void TestLabelLikeLineEdits::emptyEditKeepsNameUnlessAllowed()
{
    auto *edit = makeEdit<KivTextLineEdit>();
    edit->setText(QStringLiteral("Unit three"));
    startEditing(edit);
    typeOver(edit, QString());
    edit->clearFocus();
    // An emptied field counts as no edit: the stored name survives and is shown again.
    QCOMPARE(edit->text(), QStringLiteral("Unit three"));
    QCOMPARE(edit->QLineEdit::text(), QStringLiteral("Unit three"));
}

void TestLabelLikeLineEdits::emptyEditAllowed_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("stored");
    // The file edit still appends its suffix to the empty name, so ".zpk" is stored; the text edit
    // has no suffix and stores nothing.
    QTest::newRow("file") << true << ".zpk";
    QTest::newRow("text") << false << "";
}

void TestLabelLikeLineEdits::emptyEditAllowed()
{
    QFETCH(bool, file);
    QFETCH(QString, stored);
    // The cast gives both branches of the conditional a common type, since the two edit classes
    // are only related through their base.
    KivLabelLikeLineEdit *edit
        = file ? static_cast<KivLabelLikeLineEdit *>(makeEdit<KivFileLineEdit>()) : makeEdit<KivTextLineEdit>();
    edit->setPlaceholderText(QStringLiteral("Name"));
    edit->setEnableEmpty(true);
    edit->setText(QStringLiteral("plan.zpk"));
    startEditing(edit);
    typeOver(edit, QString());
    edit->clearFocus();
    QCOMPARE(edit->text(), stored);
    // The placeholder is not part of the text, so the field itself reads as empty even while
    // "Name" is set.
    if (!file)
        QVERIFY(edit->QLineEdit::text().isEmpty());
}

void TestLabelLikeLineEdits::wideNameElidesAndShowsToolTip()
{
    auto *edit = makeEdit<KivFileLineEdit>();
    edit->setToolTip(QStringLiteral("full name"));
    edit->setText(QStringLiteral("short.zpk"));
    // The same event is sent twice, first with a short name and then with a wide one, so only the
    // elision can decide whether the tip appears.
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(edit, &tip);
    QVERIFY(!QToolTip::isVisible());

    QString name;
    // The name passes 200 px even before the suffix is added, so it cannot fit on any font.
    while (edit->fontMetrics().horizontalAdvance(name) <= kMax)
        name += QStringLiteral("chapter-");
    name += QStringLiteral(".zpk");
    edit->setText(name);
    QCOMPARE(edit->width(), kMax);
    // U+2026 is the ellipsis. It sits at the end, so the suffix is cut from view although text()
    // still returns it.
    QVERIFY(edit->QLineEdit::text().endsWith(QChar(0x2026)));
    QCOMPARE(edit->text(), name);
    QCoreApplication::sendEvent(edit, &tip);
    QVERIFY(QToolTip::isVisible());
    QToolTip::hideText();
    // The offscreen platform cannot raise the tip window; nothing else may warn.
    QCOMPARE(m_capture->problems(), QStringList { QStringLiteral("This plugin does not support raise()") });
    // Without this, the warning just accounted for would fail the check in cleanup().
    m_capture->clear();
}

void TestLabelLikeLineEdits::setTextDuringEditingWaitsForEnd()
{
    auto *edit = makeEdit<KivTextLineEdit>();
    edit->setText(QStringLiteral("first"));
    startEditing(edit);
    edit->setText(QStringLiteral("from host"));
    // A text set during editing is stored at once but does not replace what the user is working
    // on. What is typed afterwards wins when focus is lost.
    QCOMPARE(edit->text(), QStringLiteral("from host"));
    QCOMPARE(edit->QLineEdit::text(), QStringLiteral("first"));
    typeOver(edit, QStringLiteral("typed"));
    edit->clearFocus();
    QCOMPARE(edit->text(), QStringLiteral("typed"));
}

void TestLabelLikeLineEdits::returnEndsEditing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's Enter has its own key code and carries the keypad modifier, so it needs a row
    // beside Return.
    QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("shift return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
}

void TestLabelLikeLineEdits::returnEndsEditing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto *edit = makeEdit<KivTextLineEdit>();
    edit->setText(QStringLiteral("first"));
    QSignalSpy out(edit, &KivTextLineEdit::focusOut);
    QSignalSpy returned(edit, &QLineEdit::returnPressed);
    startEditing(edit);
    typeOver(edit, QStringLiteral("second"));
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!edit->hasFocus());
    // The key ends editing by dropping focus, which emits exactly one focusOut(). returnPressed()
    // stays silent, so hosts must listen to focusOut() instead.
    QCOMPARE(out.count(), 1);
    QCOMPARE(returned.count(), 0);
    QCOMPARE(edit->text(), QStringLiteral("second"));
}

void TestLabelLikeLineEdits::placeholderWidthIsNotCapped_data()
{
    QTest::addColumn<bool>("file");
    QTest::newRow("file") << true;
    QTest::newRow("text") << false;
}

void TestLabelLikeLineEdits::placeholderWidthIsNotCapped()
{
    QFETCH(bool, file);
    KivLabelLikeLineEdit *edit
        = file ? static_cast<KivLabelLikeLineEdit *>(makeEdit<KivFileLineEdit>()) : makeEdit<KivTextLineEdit>();
    QString placeholder;
    while (edit->fontMetrics().horizontalAdvance(placeholder) <= kMax)
        placeholder += QStringLiteral("type a name ");
    edit->setPlaceholderText(placeholder);
    edit->setText(QString());
    // The text edit gives up 13 px for its icon and 8 for spacing, leaving 200 - 21 = 179 for the
    // placeholder; the file edit uses all 200.
    const int room = file ? kMax : kMax - (13 + 8);
    // placeholderText() returns the elided form that is shown, not the string that was set.
    const QString shown = edit->placeholderText();
    QCOMPARE(shown, edit->fontMetrics().elidedText(placeholder, Qt::ElideRight, room));
    const int padding = file ? 6 : 13 + 14;
    QCOMPARE(edit->width(), edit->fontMetrics().horizontalAdvance(shown) + padding);
    // Padding is added after eliding, so the edit may grow past kMax: up to 200 + 6 = 206 for the
    // file edit, and 179 + 27 = 206 for the text edit.
    QVERIFY(edit->width() > room);
}

void TestLabelLikeLineEdits::readOnlyDisables()
{
    auto *edit = makeEdit<KivTextLineEdit>();
    edit->setReadOnly(true);
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(edit->textMargins(), QMargins());
    edit->setReadOnly(false);
    QVERIFY(edit->isEnabled());
    // The right margin keeps text clear of the icon: 13 + 8 = 21. It vanishes in read-only mode,
    // where no icon is painted.
    QCOMPARE(edit->textMargins(), QMargins(0, 0, 21, 0));
}

void TestLabelLikeLineEdits::notEditableReportsClicks()
{
    auto *edit = makeEdit<KivTextLineEdit>();
    edit->setText(QStringLiteral("Unit three"));
    edit->setIsEditable(false);
    // Without a focus policy a click cannot start editing, so it is free to be reported through
    // clicked(), whichever button is used.
    QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
    QSignalSpy clicked(edit, &KivTextLineEdit::clicked);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mouseClick(edit, Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    QCOMPARE(clicked.count(), 2);
    QVERIFY(!edit->hasFocus());
}

void TestLabelLikeLineEdits::pressThatGaveFocusIsSwallowed()
{
    auto *edit = makeEdit<KivTextLineEdit>();
    edit->setText(QStringLiteral("Unit three"));
    startEditing(edit);
    const int end = edit->QLineEdit::text().size();
    QCOMPARE(edit->cursorPosition(), end);
    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, edit->height() / 2));
    // A press at x = 1 would normally move the cursor to 0. This one belongs to the focus change,
    // so the cursor stays at 10, the end of "Unit three".
    QCOMPARE(edit->cursorPosition(), end);
    // The release completes the swallowed press, so the click that follows is a new one and does
    // move the cursor.
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, edit->height() / 2));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, edit->height() / 2));
    QCOMPARE(edit->cursorPosition(), 0);
}

void TestLabelLikeLineEdits::textEditPaintsIconOnlyWhileDisplaying()
{
    auto *edit = makeEdit<KivTextLineEdit>();
    edit->setText(QStringLiteral("Unit"));
    // The 13 px icon sits 2 px from the right edge, so the last 15 columns hold all of it.
    const int left = edit->width() - 15;
    QVERIFY(iconPixels(edit->grab().toImage(), left) > 0);
    // Equal counts for the whole image and the strip mean no icon pixel lies over the text.
    QCOMPARE(iconPixels(edit->grab().toImage(), 0), iconPixels(edit->grab().toImage(), left));
    startEditing(edit);
    QCOMPARE(iconPixels(edit->grab().toImage(), 0), 0);
    edit->clearFocus();
    edit->setReadOnly(true);
    QCOMPARE(iconPixels(edit->grab().toImage(), 0), 0);
}

void TestLabelLikeLineEdits::fileEditLogsWidths()
{
    auto *edit = makeEdit<KivFileLineEdit>();
    // Drops what was logged during set-up, so the match below can only come from this setText().
    m_capture->clear();
    edit->setText(QStringLiteral("plan.zpk"));
    const int width = edit->fontMetrics().horizontalAdvance(QStringLiteral("plan.zpk"));
    // The message remains in the capture when cleanup() runs, so info messages must not count as
    // problems there.
    QVERIFY2(m_capture->contains(QtInfoMsg, QStringLiteral("maxWidth:textWidth %1 %2").arg(kMax).arg(width)),
        qPrintable(m_capture->messages(QtInfoMsg).join(QLatin1Char('\n'))));
}

void TestLabelLikeLineEdits::textEditIconFollowsHoverSizeAndOffset()
{
    auto *edit = makeEdit<KivTextLineEdit>();
    // The two icons differ in colour, green for normal and red for hover, so a search by colour
    // tells which was painted and where.
    edit->setIcon(QStringLiteral(":/basic_labels/icon_normal.svg"), QStringLiteral(":/basic_labels/icon_hover.svg"));
    edit->setIconSize(QSize(10, 10));
    edit->setIconOffset(3);
    // The margin follows the icon size: 10 + 8 = 18, against 21 for the default 13 px icon.
    QCOMPARE(edit->textMargins(), QMargins(0, 0, 18, 0));
    edit->setText(QStringLiteral("Unit"));
    QCOMPARE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("Unit")) + 10 + 14);
    // Ten pixels of icon and a 2 px gap put its left edge at width - 12. It is centred vertically,
    // then moved down by the offset: at a height of 24, y is 7 + 3 = 10.
    const QRect expected(edit->width() - 12, (edit->height() - 10) / 2 + 3, 10, 10);
    QCOMPARE(colourBox(edit->grab().toImage(), QColor(0x00, 0xc0, 0x00)), expected);
    // Marks the edit as hovered without a real pointer, so the next grab paints the hover icon.
    edit->setAttribute(Qt::WA_UnderMouse);
    const QImage hovered = edit->grab().toImage();
    QCOMPARE(colourBox(hovered, QColor(0xe0, 0x00, 0x00)), expected);
    // A null box shows that the hover icon replaces the normal one and is not drawn over it.
    QVERIFY(colourBox(hovered, QColor(0x00, 0xc0, 0x00)).isNull());
}

QTEST_MAIN(TestLabelLikeLineEdits)
#include "tst_labellikelineedits.moc"
