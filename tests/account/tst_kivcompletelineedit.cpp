/*
 * Drives a KivCompleteLineEdit with simulated clicks and keys and checks its text, the current row
 * of its list and the state of its pop-up. A zone model is loaded once in English and shared; each
 * test builds its own Stage around it, so widget state does not pass from one test to the next.
 * The edit drops keys for a while after a row is chosen, so several tests wait for its timers
 * before the next step. Log messages are captured from init to cleanup, and cleanup fails a test
 * that left an unexpected one.
 */
#include "account/KivCompleteLineEdit.h"
#include "account/KivSearchLineEdit.h"
#include "account/KivZoneModel.h"

#include "KivSettings.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A missing display value converts to an empty string, so rows without data under DisplayRole
// count as headers too.
bool isHeader(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString().isEmpty();
}

// A window holding the completer over the installed list, and a button beside it.
struct Stage {
    QWidget window;
    KivCompleteLineEdit *edit = nullptr;
    QPushButton *other = nullptr;

    // The model is borrowed and must outlive the Stage. With fixedPopup false no pop-up size is
    // set and the edit sizes the pop-up itself, which popupOpensAboveNearTheScreenBottom needs.
    explicit Stage(QAbstractItemModel *model, bool fixedPopup = true)
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new KivCompleteLineEdit(&window);
        edit->setPrefix(QStringLiteral("+"));
        edit->setModel(model);
        edit->setDropdownIcon(QStringLiteral(":/Images/arrow.svg"), QStringLiteral(":/Images/arrow_hover.svg"));
        edit->setDropdownEnable(true);
        if (fixedPopup)
            edit->setPopupSize(QSize(288, 193));
        other = new QPushButton(QStringLiteral("elsewhere"), &window);
        // Above the edit, where the pop-up does not cover it.
        layout->addWidget(other);
        layout->addWidget(edit);
        window.resize(300, 120);
        window.move(10, 10);
        window.show();
    }

    KivSearchLineEdit *filterBox() const { return edit->popupWidget()->findChild<KivSearchLineEdit *>(); }
    // Rows in the list must be addressed through this model, not the full one, since filtering
    // removes rows and shifts the numbers.
    QAbstractItemModel *shown() const { return edit->popup()->model(); }
    QWidget *emptyWidget() const
    {
        return edit->popupWidget()->findChild<QLabel *>(QStringLiteral("emptyLabel"))->parentWidget();
    }
    void open()
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(edit->popupWidget()->isVisible());
    }
};

bool waitSuppression(const KivCompleteLineEdit *edit)
{
    return KivTest::waitTimersFired(edit, KivCompleteLineEdit::kSuppressMs);
}

} // namespace

class TestKivCompleteLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void filterBoxNarrowsTheList_data();
    void filterBoxNarrowsTheList();
    void unknownTextShowsTheFallback();
    void defaultRowSetsTextAndWidth();
    void typingAddsThePrefix();
    void upReachesTheCommonHeader();
    void downOnTheLastRowChangesNothing();
    void returnOnAHeaderKeepsThePopupOpen();
    void returnOnARowChoosesIt();
    void keysAreDroppedRightAfterAChoice();
    void outsidePressClosesAndStillLands();
    void closingRestoresTheRememberedText();
    void fixedPopupIsOnlyMoved();
    void popupOpensAboveNearTheScreenBottom();

private:
    std::unique_ptr<KivZoneModel> m_model;
    std::unique_ptr<MessageCapture> m_capture;
};

void TestKivCompleteLineEdit::initTestCase()
{
    // Must come before the model is made: the language decides the names that the filters ch and
    // Jap look for, and the default row +1.
    KivSettings::instance(QString())->setUiLang(QStringLiteral("en"));
    m_model = createKivZoneModelForTest();
    // The tests address fixed rows up to 10, so a list that failed to load has to stop the run
    // here.
    QVERIFY(m_model->rowCount() > 100);
}

void TestKivCompleteLineEdit::init()
{
    m_capture = std::make_unique<MessageCapture>();
}

void TestKivCompleteLineEdit::cleanup()
{
    // Copied out first, because the next line destroys the capture.
    QStringList problems = m_capture->problems();
    m_capture.reset();
    // The offscreen platform cannot raise or size-hint the pop-up window.
    problems.removeAll(QStringLiteral("This plugin does not support raise()"));
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestKivCompleteLineEdit::filterBoxNarrowsTheList_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<bool>("empty");
    QTest::newRow("8") << QStringLiteral("8") << false << false;
    QTest::newRow("86") << QStringLiteral("86") << false << false;
    QTest::newRow("+86 without prefix") << QStringLiteral("+86") << false << false;
    // Four digits still search the codes, and no code contains 8613; with a fifth digit the filter
    // is matched against the names instead.
    QTest::newRow("8613") << QStringLiteral("8613") << false << true;
    QTest::newRow("five digits read as a name") << QStringLiteral("86131") << true << true;
    QTest::newRow("ch in any case") << QStringLiteral("ch") << true << false;
}

// Counts the matches in the full model independently and compares them with the list: each shown
// row must match and the totals must agree, so neither an extra nor a missing row passes.
void TestKivCompleteLineEdit::filterBoxNarrowsTheList()
{
    QFETCH(QString, filter);
    QFETCH(bool, byName);
    QFETCH(bool, empty);
    Stage stage(m_model.get());
    stage.open();
    QVERIFY(waitSuppression(stage.edit));
    stage.filterBox()->setText(filter);

    // The plus is cut so that +86 is looked up as 86, anywhere in the code: the filter 8 also
    // counts +852.
    QString needle = filter;
    if (needle.startsWith(QLatin1Char('+')))
        needle.remove(0, 1);
    auto matches = [&](const QModelIndex &index) {
        return byName ? index.data(Qt::UserRole).toString().contains(needle, Qt::CaseInsensitive)
                      : index.data(Qt::DisplayRole).toString().contains(needle);
    };
    int expected = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!isHeader(m_model->index(row)) && matches(m_model->index(row)))
            ++expected;
    }
    QAbstractItemModel *shown = stage.shown();
    int rows = 0;
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QModelIndex index = shown->index(row, 0);
        if (isHeader(index)) {
            // A header stays only above a row of its own group.
            QVERIFY(row + 1 < shown->rowCount());
            QVERIFY(!isHeader(shown->index(row + 1, 0)));
            continue;
        }
        QVERIFY2(matches(index), qPrintable(index.data(Qt::UserRole).toString()));
        ++rows;
    }
    QCOMPARE(rows, expected);
    QCOMPARE(shown->rowCount() == 0, empty);
    QCOMPARE(stage.emptyWidget()->isVisible(), empty);
    QCOMPARE(stage.edit->popup()->isVisible(), !empty);
    if (!empty)
        QVERIFY(stage.edit->popup()->currentIndex().isValid());
}

// No row reads +4, so the whole text is replaced by +86, although the default row of this English
// model is +1. A full code such as +44 stays as it is.
void TestKivCompleteLineEdit::unknownTextShowsTheFallback()
{
    Stage stage(m_model.get());
    stage.edit->setText(QStringLiteral("+4"));
    QCOMPARE(stage.edit->text(), QStringLiteral("+86"));
    QVERIFY(waitSuppression(stage.edit));
    stage.edit->setText(QStringLiteral("+44"));
    QCOMPARE(stage.edit->text(), QStringLiteral("+44"));
}

void TestKivCompleteLineEdit::defaultRowSetsTextAndWidth()
{
    Stage stage(m_model.get());
    stage.edit->setDefaultCurrentRow(m_model->defaultRow());
    QCOMPARE(stage.edit->text(), QStringLiteral("+1"));
    // advance + margins 0 and 10 + the 16-pixel icon + 5
    const int width = stage.edit->fontMetrics().horizontalAdvance(QStringLiteral("+1")) + 10 + 16 + 5;
    QCOMPARE(stage.edit->width(), width);
    QVERIFY(!stage.edit->popupWidget()->isVisible());
}

void TestKivCompleteLineEdit::typingAddsThePrefix()
{
    Stage stage(m_model.get());
    stage.edit->setFocus();
    QTest::keyClick(stage.edit, Qt::Key_4);
    // "+4" is no row, so the fallback shows.
    QCOMPARE(stage.edit->text(), QStringLiteral("+86"));
    QVERIFY(stage.edit->popupWidget()->isVisible());
}

// The keys go to the edit, which moves the current row of the list. The header in row 0 is the one
// header that Up may land on.
void TestKivCompleteLineEdit::upReachesTheCommonHeader()
{
    Stage stage(m_model.get());
    stage.open();
    QListView *list = stage.edit->popup();
    list->setCurrentIndex(stage.shown()->index(1, 0));
    QTest::keyClick(stage.edit, Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 0);

    // Up onto another header skips it.
    int firstOfGroup = -1;
    for (int row = 2; row < stage.shown()->rowCount() && firstOfGroup < 0; ++row) {
        if (isHeader(stage.shown()->index(row - 1, 0)))
            firstOfGroup = row;
    }
    list->setCurrentIndex(stage.shown()->index(firstOfGroup, 0));
    QTest::keyClick(stage.edit, Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), firstOfGroup - 2);
}

void TestKivCompleteLineEdit::downOnTheLastRowChangesNothing()
{
    Stage stage(m_model.get());
    stage.open();
    QVERIFY(waitSuppression(stage.edit));
    QListView *list = stage.edit->popup();
    const int last = stage.shown()->rowCount() - 1;
    list->setCurrentIndex(stage.shown()->index(last, 0));
    const QString text = stage.edit->text();
    QTest::keyClick(stage.edit, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), last);
    QCOMPARE(stage.edit->text(), text);

    // Down onto a header skips it.
    list->setCurrentIndex(stage.shown()->index(8, 0));
    // Guards the fixed numbers: row 9 must be the header that separates rows 8 and 10, or the step
    // tested below would mean nothing.
    QVERIFY(isHeader(stage.shown()->index(9, 0)));
    QTest::keyClick(stage.edit, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 10);
}

void TestKivCompleteLineEdit::returnOnAHeaderKeepsThePopupOpen()
{
    Stage stage(m_model.get());
    stage.edit->setText(QStringLiteral("+44"));
    QVERIFY(waitSuppression(stage.edit));
    stage.open();
    stage.edit->popup()->setCurrentIndex(stage.shown()->index(9, 0));
    QTest::keyClick(stage.edit, Qt::Key_Return);
    QCOMPARE(stage.edit->text(), QStringLiteral("+44"));
    QVERIFY(stage.edit->popupWidget()->isVisible());
}

void TestKivCompleteLineEdit::returnOnARowChoosesIt()
{
    Stage stage(m_model.get());
    stage.open();
    stage.edit->popup()->setCurrentIndex(stage.shown()->index(2, 0));
    // Taken before Return, so the expected text does not depend on what closing does to the list.
    const QString chosen = stage.shown()->index(2, 0).data().toString();
    QTest::keyClick(stage.edit, Qt::Key_Return);
    QCOMPARE(stage.edit->text(), chosen);
    QVERIFY(!stage.edit->popupWidget()->isVisible());
}

// The click is emitted directly and chooses the row. A Backspace right after it has to be ignored,
// and one sent after the timers fired has to work.
void TestKivCompleteLineEdit::keysAreDroppedRightAfterAChoice()
{
    Stage stage(m_model.get());
    stage.open();
    QListView *list = stage.edit->popup();
    const QModelIndex row = stage.shown()->index(3, 0);
    list->setCurrentIndex(row);
    emit list->clicked(row);
    const QString chosen = row.data().toString();
    QCOMPARE(stage.edit->text(), chosen);
    QVERIFY(!stage.edit->popupWidget()->isVisible());
    stage.edit->setFocus();
    QTest::keyClick(stage.edit, Qt::Key_Backspace);
    QCOMPARE(stage.edit->text(), chosen);
    QVERIFY(waitSuppression(stage.edit));
    QTest::keyClick(stage.edit, Qt::Key_End);
    QTest::keyClick(stage.edit, Qt::Key_Backspace);
    // Only the length is compared. A code such as +852 shrinks to +85, and if that is no row the
    // fallback +86 is three characters long too.
    QCOMPARE(stage.edit->text().size(), chosen.size() - 1);
}

// One click has to do both: close the pop-up and still press the button, so the pop-up may not
// swallow it.
void TestKivCompleteLineEdit::outsidePressClosesAndStillLands()
{
    Stage stage(m_model.get());
    stage.open();
    QVERIFY(waitSuppression(stage.edit));
    QSignalSpy clicked(stage.other, &QPushButton::clicked);
    QTest::mouseClick(stage.other, Qt::LeftButton);
    QVERIFY(!stage.edit->popupWidget()->isVisible());
    QCOMPARE(clicked.count(), 1);
}

void TestKivCompleteLineEdit::closingRestoresTheRememberedText()
{
    Stage stage(m_model.get());
    stage.edit->setText(QStringLiteral("+44"));
    QVERIFY(waitSuppression(stage.edit));
    stage.open();
    QVERIFY(waitSuppression(stage.edit));
    // Filtering gives the list a current row among the matches, and closing without a choice must
    // not let it reach the text.
    stage.filterBox()->setText(QStringLiteral("Jap"));
    stage.edit->hidePopup();
    QCOMPARE(stage.edit->text(), QStringLiteral("+44"));
    QVERIFY(stage.filterBox()->text().isEmpty());
}

void TestKivCompleteLineEdit::fixedPopupIsOnlyMoved()
{
    Stage stage(m_model.get());
    stage.edit->setPopupOffset(QPoint(-10, 10));
    stage.open();
    QWidget *popup = stage.edit->popupWidget();
    // The anchor is 2 pixels above the lower edge of the edit. With its left edge at x 40, the
    // pop-up starts at 40 - 10 - 15 = 15; its height is 193 + 36 + 16 = 245.
    const QPoint below = stage.edit->mapToGlobal(QPoint(0, stage.edit->height() - 2));
    QCOMPARE(popup->pos(), QPoint(below.x() - 10 - 15, below.y() + 10));
    QCOMPARE(popup->size(), QSize(288, 193 + 36 + 16));
}

void TestKivCompleteLineEdit::popupOpensAboveNearTheScreenBottom()
{
    Stage stage(m_model.get(), false);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::bottom() is the last row inside, hence the + 1: with a bottom of 599 and a frame 120
    // high, the window starts at 480 and ends at 599.
    stage.window.move(screen.left() + 10, screen.bottom() - stage.window.frameGeometry().height() + 1);
    // The move may take effect later, and the pop-up must not be opened before the edit is in the
    // lower half.
    QTRY_VERIFY(stage.edit->mapToGlobal(QPoint()).y() > screen.center().y());
    stage.open();
    QWidget *popup = stage.edit->popupWidget();
    QVERIFY(popup->geometry().bottom() < stage.edit->mapToGlobal(QPoint(0, stage.edit->height())).y());
    QCOMPARE(popup->width(), stage.edit->width());
}

QTEST_MAIN(TestKivCompleteLineEdit)
#include "tst_kivcompletelineedit.moc"
