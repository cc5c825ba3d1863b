/*
 * Runs the caption settings as a user and a host would: setters store choices, showRelativeTo
 * opens the main panel beside an anchor, and a click on a language row opens that side's list. The
 * panels are separate windows, which the helpers pick up from the panelWindowShown signal; tests
 * then click in them and watch the settings' signals, the row texts and the log. Each test has its
 * own settings and, where panels open, its own host window. Several tests re-open the main panel
 * and go on using the first pointer, so they rely on the same panel object being shown again.
 */
#include "assistant/captions/SmartCaptionSettingsWidget.h"
#include "assistant/captions/SmartCaptionSettingsWidget_p.h"

#include "MessageCapture.h"

#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using Options = QList<QPair<QString, QString>>;
using MainPanel = SmartCaptionSettingsWidget::MainPanel;
using LangPanel = SmartCaptionSettingsWidget::LangPanel;

namespace {

// The names repeat after ten entries while the codes stay unique: entry 2 is Chinese/code2, and
// entry 12 would be Chinese/code12. A count of 0 gives an empty list.
Options languages(int count)
{
    const QStringList names = { QStringLiteral("Auto"), QStringLiteral("English"), QStringLiteral("Chinese"),
        QStringLiteral("Japanese"), QStringLiteral("Korean"), QStringLiteral("French"), QStringLiteral("German"),
        QStringLiteral("Spanish"), QStringLiteral("Italian"), QStringLiteral("Russian") };
    Options options;
    for (int i = 0; i < count; ++i)
        options << qMakePair(names.at(i % names.size()), QStringLiteral("code%1").arg(i));
    return options;
}

// A host window with a caption bar button as anchor.
struct Host {
    QWidget window;
    // The anchor is a child of the window, which deletes it, so this pointer must not be deleted
    // separately.
    QPushButton *anchor;
    explicit Host(const QRect &geometry = QRect(100, 300, 400, 200), const QPoint &anchorPos = QPoint(10, 100))
    {
        window.setGeometry(geometry);
        anchor = new QPushButton(QStringLiteral("CC"), &window);
        anchor->setGeometry(QRect(anchorPos, QSize(40, 30)));
        // The window is shown before any panel opens, so the anchor is visible and has a place on
        // the screen to open against.
        window.show();
    }
};

// The spy exists before the call because the signal is emitted inside showRelativeTo. The result
// is null if the signal didn't come exactly once or carried something other than a main panel.
MainPanel *openMain(SmartCaptionSettingsWidget &settings, Host &host)
{
    QSignalSpy shown(&settings, &SmartCaptionSettingsWidget::panelWindowShown);
    settings.showRelativeTo(host.anchor, &host.window);
    // QVERIFY returns without a value and can't be used in a function that returns a pointer, so
    // failure is passed on as null for the caller to verify.
    if (shown.count() != 1)
        return nullptr;
    return dynamic_cast<MainPanel *>(shown.at(0).at(0).value<QWidget *>());
}

// Works only while the main panel is open, as it clicks a row of it. Null means that the click
// opened no list, as with a row that isn't clickable.
LangPanel *openList(SmartCaptionSettingsWidget &settings, RowWidget *row)
{
    QSignalSpy shown(&settings, &SmartCaptionSettingsWidget::panelWindowShown);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, 10));
    if (shown.count() != 1)
        return nullptr;
    return dynamic_cast<LangPanel *>(shown.at(0).at(0).value<QWidget *>());
}

// The main panel over the host, then the list of one side with the given options.
MainPanel *openWithList(
    SmartCaptionSettingsWidget &settings, Host &host, bool isSource, const Options &options, LangPanel **list)
{
    settings.setLanguageOptions(isSource, options);
    MainPanel *main = openMain(settings, host);
    // When the main panel doesn't open, *list is left untouched, so callers start it at nullptr
    // and verify both pointers.
    if (main)
        *list = openList(settings, isSource ? main->sourceRow() : main->targetRow());
    return main;
}

QStringList rowTitles(LangPanel *panel)
{
    QStringList titles;
    for (RowWidget *row : panel->rows())
        titles << row->title();
    return titles;
}

// Gives the index of the single checked row, -1 when none is checked and -2 when there are
// several. Comparing with an index thus also proves that no other row is checked: with rows 1 and
// 3 checked the result is -2, not 1.
int checkedRow(LangPanel *panel)
{
    int checked = -1;
    const QList<RowWidget *> rows = panel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->isSelected()) {
            if (checked != -1)
                return -2;
            checked = i;
        }
    }
    return checked;
}

} // namespace

// QTest runs the slots in the order declared here, and a slot with a _data partner once for each
// row of its table.
class TestSmartCaptionSettings : public QObject
{
    Q_OBJECT

private slots:
    void mainPanelSize_data();
    void mainPanelSize();
    void listSizes_data();
    void listSizes();
    void settersNeverSignal();
    void sourceRowShowsDefaultValueBeforeAnySetter();
    void setSourceLanguageKeepsCurrentShownText();
    void targetSelectionIsTrimmedAndWarnsWithoutShownText();
    void pickingAnOptionSignalsSelectionThenChange();
    void pickingATargetLogsLengths();
    void currentFontTierStillSignals();
    void switchFlipsOnceAndReports();
    void invalidOptionIndexWarnsAndChangesNothing();
    void pressInsidePanelsKeepsThemOpen();
    void pressElsewhereClosesBothAndReachesTarget();
    void dismissWithNothingVisibleEmitsNothing();
    void applicationModalWindowClosesPanels();
    void windowModalDialogKeepsPanels();
    void studentCannotOpenSourceList();
    void optionsChangedWhileListOpenRebuildRows();
    void optionsSetFromSelectionSlotWhileOpen();
    void placement_data();
    void placement();
    void barAndListScrollTogether();
};

void TestSmartCaptionSettings::mainPanelSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1") << 1.0 << QSize(276, 226);
    // Both sides follow the scale: 276 x 1.5 = 414 and 226 x 1.5 = 339.
    QTest::newRow("1.5") << 1.5 << QSize(414, 339);
    // Zero, negative and not-a-number scales all end in the same 2 x 2 window, so an unusable
    // scale can't produce a negative or undefined size.
    QTest::newRow("0") << 0.0 << QSize(2, 2);
    QTest::newRow("-1") << -1.0 << QSize(2, 2);
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QSize(2, 2);
}

void TestSmartCaptionSettings::mainPanelSize()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    SmartCaptionSettingsWidget settings(scale);
    // The settings widget itself takes no room and stays hidden; what the user sees are the panel
    // windows it opens.
    QCOMPARE(settings.size(), QSize(0, 0));
    QVERIFY(settings.isHidden());
    Host host;
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    QCOMPARE(main->size(), size);
    QVERIFY(main->windowFlags() & Qt::Tool);
    QVERIFY(main->windowFlags() & Qt::WindowStaysOnTopHint);
    // With this attribute the panel appears without taking activation from the host window.
    QVERIFY(main->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(settings.isOpen());
}

void TestSmartCaptionSettings::listSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("areaHeight");
    QTest::addColumn<bool>("bar");
    // The list is 16 pixels taller than its scroll area, even without rows.
    QTest::newRow("empty") << 0 << 16 << 0 << false;
    // Seven rows are the most that fit: 7 x 44 = 308 for the area, plus 16 gives 324. An eighth
    // would need 352, so the height stays at 324 and the bar appears.
    QTest::newRow("seven") << 7 << 324 << 308 << false;
    QTest::newRow("eight") << 8 << 324 << 308 << true;
}

void TestSmartCaptionSettings::listSizes()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(int, areaHeight);
    QFETCH(bool, bar);
    SmartCaptionSettingsWidget settings(1.0);
    settings.setLanguageOptions(false, languages(count));
    Host host(QRect(0, 300, 400, 200));
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    LangPanel *list = openList(settings, main->targetRow());
    QVERIFY(list);
    QCOMPARE(list->size(), QSize(276, height));
    QCOMPARE(list->scrollArea()->height(), areaHeight);
    QCOMPARE(list->rows().size(), count);
    QCOMPARE(list->scrollBar()->isVisible(), bar);
    // The bar is 4 wide and stands 2 from the right edge, at x = 270. It starts 16 from the top
    // and, at 324 - 2 x 16 = 292, ends 16 from the bottom.
    if (bar)
        QCOMPARE(list->scrollBar()->geometry(), QRect(276 - 2 - 4, 16, 4, 292));
    if (count > 0)
        QCOMPARE(list->rows().first()->height(), 44);
}

void TestSmartCaptionSettings::settersNeverSignal()
{
    SmartCaptionSettingsWidget settings(1.0);
    settings.setLanguageOptions(true, languages(3));
    settings.setLanguageOptions(false, languages(3));
    Host host;
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    // The spies start after the panel has opened, so the setters are watched while they update
    // visible controls, where a control's own report could leak out as a signal.
    QSignalSpy bilingual(&settings, &SmartCaptionSettingsWidget::showBilingualChanged);
    QSignalSpy font(&settings, &SmartCaptionSettingsWidget::fontSizeChanged);
    QSignalSpy source(&settings, &SmartCaptionSettingsWidget::sourceLanguageChanged);
    QSignalSpy target(&settings, &SmartCaptionSettingsWidget::targetLanguageChanged);

    // Levels out of range are clamped to 0..2 here: 7 becomes 2 and -3 becomes 0.
    // FontSizeRow::setSizeIdx would ignore such values instead, leaving the old tier shown.
    settings.setFontSizeLevel(7);
    QCOMPARE(main->fontRow()->sizeIdx(), 2);
    settings.setFontSizeLevel(-3);
    QCOMPARE(main->fontRow()->sizeIdx(), 0);
    settings.setShowBilingual(true);
    QVERIFY(main->bilingualSwitch()->isChecked());
    settings.setSourceLanguage(QStringLiteral("code1"));
    // Only the code was given; the name comes from the option list, where code1 belongs to
    // English.
    QCOMPARE(main->sourceRow()->valueText(), QStringLiteral("English"));
    settings.setTargetLanguageSelection(QStringLiteral("code2"), QStringLiteral("Chinese"));
    QCOMPARE(main->targetRow()->valueText(), QStringLiteral("Chinese"));

    QCOMPARE(bilingual.count(), 0);
    QCOMPARE(font.count(), 0);
    QCOMPARE(source.count(), 0);
    QCOMPARE(target.count(), 0);

    // Re-opening shows the stored choices.
    settings.dismiss();
    // Set while the panel is closed, so the level can only show up if opening copies the stored
    // state into the controls.
    settings.setFontSizeLevel(2);
    QVERIFY(openMain(settings, host));
    QCOMPARE(main->fontRow()->sizeIdx(), 2);
    QVERIFY(main->bilingualSwitch()->isChecked());
}

void TestSmartCaptionSettings::sourceRowShowsDefaultValueBeforeAnySetter()
{
    SmartCaptionSettingsWidget settings(1.0);
    settings.setLanguageOptions(true, { qMakePair(QStringLiteral("Automatic"), QStringLiteral("auto_mix")) });
    Host host;
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    // The starting value is shown as it is, although an option with that code exists and has a
    // name; the name is looked up only once a setter runs.
    QCOMPARE(main->sourceRow()->valueText(), QStringLiteral("auto_mix"));
    // The icon is shown while the source list may be opened; studentCannotOpenSourceList covers
    // the case where it is hidden.
    QVERIFY(main->sourceRow()->iconLabel()->isVisible());
}

void TestSmartCaptionSettings::setSourceLanguageKeepsCurrentShownText()
{
    SmartCaptionSettingsWidget settings(1.0);
    // Two options share the code zh, so the code alone can't tell which name to show.
    const Options options = { qMakePair(QStringLiteral("Chinese"), QStringLiteral("zh")),
        qMakePair(QStringLiteral("Mandarin"), QStringLiteral("zh")),
        qMakePair(QStringLiteral("English"), QStringLiteral("en")) };
    settings.setLanguageOptions(true, options);
    Host host;
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);

    // Nothing has been chosen yet, so the first option with this code gives the name.
    settings.setSourceLanguage(QStringLiteral("zh"));
    QCOMPARE(main->sourceRow()->valueText(), QStringLiteral("Chinese"));
    settings.setSourceLanguageSelection(QStringLiteral("zh"), QStringLiteral("Mandarin"));
    // The text now shown, Mandarin, belongs to an option with the same code and is kept. A plain
    // lookup would fall back to Chinese and undo the user's choice.
    settings.setSourceLanguage(QStringLiteral("zh"));
    QCOMPARE(main->sourceRow()->valueText(), QStringLiteral("Mandarin"));
    // No option has this code, so the code itself is shown.
    settings.setSourceLanguage(QStringLiteral("xx"));
    QCOMPARE(main->sourceRow()->valueText(), QStringLiteral("xx"));
}

void TestSmartCaptionSettings::targetSelectionIsTrimmedAndWarnsWithoutShownText()
{
    SmartCaptionSettingsWidget settings(1.0);
    settings.setLanguageOptions(false, { qMakePair(QStringLiteral("French"), QStringLiteral("fra")) });
    Host host;
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);

    MessageCapture capture;
    // Both arguments are trimmed: the code becomes fra, hence the length 3 in the log, and the
    // blank text counts as missing. The name is then taken from the options.
    settings.setTargetLanguageSelection(QStringLiteral("  fra "), QStringLiteral("   "));
    QVERIFY(capture.contains(
        QtWarningMsg, QStringLiteral("[SmartCaption][TargetSelection] settings_missing_show trans_len= 3")));
    QCOMPARE(main->targetRow()->valueText(), QStringLiteral("French"));

    // Without a shown text and without a matching option, the trimmed code is the last resort.
    settings.setTargetLanguageSelection(QStringLiteral(" deu"), QString());
    QCOMPARE(main->targetRow()->valueText(), QStringLiteral("deu"));

    // The warning from the earlier call would make the check for problems below fail, so the
    // capture is emptied first.
    capture.clear();
    settings.setTargetLanguageSelection(QStringLiteral("fra"), QStringLiteral(" Français "));
    // A shown text that is given wins over the option's own name, French.
    QCOMPARE(main->targetRow()->valueText(), QStringLiteral("Français"));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestSmartCaptionSettings::pickingAnOptionSignalsSelectionThenChange()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    LangPanel *list = nullptr;
    MainPanel *main = openWithList(settings, host, true, languages(4), &list);
    QVERIFY(main && list);
    QVERIFY(main->sourceRow()->isActive());
    // The stored source value auto_mix is not among the codes code0 to code3; in that case the
    // first row carries the check.
    QCOMPARE(checkedRow(list), 0);

    // Both signals write into one list because their order matters; two spies would only prove
    // that each was emitted.
    QStringList order;
    connect(&settings, &SmartCaptionSettingsWidget::sourceLanguageSelectionChanged, this,
        [&order](const QString &model, const QString &show) {
            order << QStringLiteral("selection ") + model + QLatin1Char('/') + show;
        });
    connect(&settings, &SmartCaptionSettingsWidget::sourceLanguageChanged, this,
        [&order](const QString &lang) { order << QStringLiteral("change ") + lang; });
    QSignalSpy dismissed(&settings, &SmartCaptionSettingsWidget::panelDismissed);

    QTest::mouseClick(list->rows().at(2), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(order, (QStringList { QStringLiteral("selection code2/Chinese"), QStringLiteral("change code2") }));
    QCOMPARE(checkedRow(list), 2);
    QCOMPARE(main->sourceRow()->valueText(), QStringLiteral("Chinese"));
    // Picking a language closes nothing, so the user can go on to change other settings.
    QVERIFY(main->isVisible());
    QVERIFY(list->isVisible());
    QCOMPARE(dismissed.count(), 0);
}

void TestSmartCaptionSettings::pickingATargetLogsLengths()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    LangPanel *list = nullptr;
    MainPanel *main = openWithList(settings, host, false, languages(3), &list);
    QVERIFY(main && list);
    QSignalSpy selection(&settings, &SmartCaptionSettingsWidget::targetLanguageSelectionChanged);
    QSignalSpy change(&settings, &SmartCaptionSettingsWidget::targetLanguageChanged);
    MessageCapture capture;
    QTest::mouseClick(list->rows().at(1), Qt::LeftButton, {}, QPoint(10, 10));
    // The log gives lengths, not the texts: code1 has 5 characters and English has 7.
    QVERIFY(capture.contains(
        QtInfoMsg, QStringLiteral("[SmartCaption][TargetSelection] user_selected trans_len= 5 show_len= 7")));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.at(0), (QVariantList { QStringLiteral("code1"), QStringLiteral("English") }));
    QCOMPARE(change.count(), 1);
    QCOMPARE(main->targetRow()->valueText(), QStringLiteral("English"));
}

void TestSmartCaptionSettings::currentFontTierStillSignals()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    LangPanel *list = nullptr;
    MainPanel *main = openWithList(settings, host, false, languages(3), &list);
    QVERIFY(main && list);
    // The strip reports a press even on its current tier, and the settings pass that on. A
    // receiver must therefore cope with a level it already has.
    QSignalSpy font(&settings, &SmartCaptionSettingsWidget::fontSizeChanged);
    QTest::mouseClick(main->fontRow()->hitArea(1), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(font.count(), 1);
    QCOMPARE(font.at(0).at(0).toInt(), 1);
    // The font selector clears the row highlight but leaves the list open.
    QVERIFY(!main->targetRow()->isActive());
    QVERIFY(list->isVisible());
}

void TestSmartCaptionSettings::switchFlipsOnceAndReports()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    QSignalSpy bilingual(&settings, &SmartCaptionSettingsWidget::showBilingualChanged);
    QTest::mousePress(main->bilingualSwitch(), Qt::LeftButton, {}, QPoint(5, 5));
    // The release is far outside the panel. It still flips the switch, and it must not be taken
    // for a press elsewhere, which would close the panels.
    QTest::mouseRelease(main->bilingualSwitch(), Qt::LeftButton, {}, QPoint(-300, 400));
    QCOMPARE(bilingual.count(), 1);
    QCOMPARE(bilingual.at(0).at(0).toBool(), true);
    QVERIFY(settings.isOpen());
}

void TestSmartCaptionSettings::invalidOptionIndexWarnsAndChangesNothing()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    LangPanel *list = nullptr;
    MainPanel *main = openWithList(settings, host, true, languages(3), &list);
    QVERIFY(main && list);
    QSignalSpy source(&settings, &SmartCaptionSettingsWidget::sourceLanguageChanged);
    MessageCapture capture;
    // Called directly, since with three rows no click can produce index 7.
    list->onRowClicked(7);
    QVERIFY(capture.contains(QtWarningMsg,
        QStringLiteral("[SmartCaption][TargetSelection] invalid_option_index source_mode= true index= 7 "
                       "option_count= 3")));
    QCOMPARE(source.count(), 0);
    // The row still shows its starting value, so the bad index was rejected before anything was
    // stored.
    QCOMPARE(main->sourceRow()->valueText(), QStringLiteral("auto_mix"));
}

void TestSmartCaptionSettings::pressInsidePanelsKeepsThemOpen()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    LangPanel *list = nullptr;
    MainPanel *main = openWithList(settings, host, false, languages(3), &list);
    QVERIFY(main && list);
    QSignalSpy dismissed(&settings, &SmartCaptionSettingsWidget::panelDismissed);
    // The three clicks cover a child of the main panel, the list close to its corner and the last
    // pixel of the main panel with the right button. None may count as outside, and the one in the
    // main panel may not close the list either.
    QTest::mouseClick(main->bilingualRow(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(main, Qt::RightButton, {}, QPoint(main->width() - 1, main->height() - 1));
    QVERIFY(main->isVisible());
    QVERIFY(list->isVisible());
    QCOMPARE(dismissed.count(), 0);
}

void TestSmartCaptionSettings::pressElsewhereClosesBothAndReachesTarget()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    LangPanel *list = nullptr;
    MainPanel *main = openWithList(settings, host, false, languages(3), &list);
    QVERIFY(main && list);
    QSignalSpy dismissed(&settings, &SmartCaptionSettingsWidget::panelDismissed);
    // Watches that the press which closes the panels still arrives at the button under it: the
    // filter sees the event but doesn't swallow it.
    QSignalSpy pressed(host.anchor, &QPushButton::pressed);
    QTest::mousePress(host.anchor, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(dismissed.count(), 1);
    QVERIFY(!main->isVisible());
    QVERIFY(!list->isVisible());
    QVERIFY(!settings.isOpen());
    // Completes the press, so the button isn't left held down for the click that follows.
    QTest::mouseRelease(host.anchor, Qt::LeftButton, {}, QPoint(5, 5));

    // The filter went with the panels: later presses change nothing.
    QTest::mouseClick(&host.window, Qt::LeftButton, {}, QPoint(300, 10));
    QCOMPARE(dismissed.count(), 1);
}

void TestSmartCaptionSettings::dismissWithNothingVisibleEmitsNothing()
{
    SmartCaptionSettingsWidget settings(1.0);
    QSignalSpy dismissed(&settings, &SmartCaptionSettingsWidget::panelDismissed);
    // The signal stands for a real change from open to closed. Calls before the first opening, or
    // after the panels have gone, are harmless and silent.
    settings.dismiss();
    QCOMPARE(dismissed.count(), 0);

    Host host;
    QVERIFY(openMain(settings, host));
    settings.dismiss();
    QCOMPARE(dismissed.count(), 1);
    settings.dismiss();
    QCOMPARE(dismissed.count(), 1);
}

void TestSmartCaptionSettings::applicationModalWindowClosesPanels()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    QVERIFY(openMain(settings, host));
    QSignalSpy dismissed(&settings, &SmartCaptionSettingsWidget::panelDismissed);

    // A burst of blocked notices before the check runs.
    for (int i = 0; i < 3; ++i) {
        // The notices are sent by hand and before the dialog exists. As the check is put off until
        // the event loop runs, it finds the dialog, which is shown by then.
        QEvent blocked(QEvent::WindowBlocked);
        QCoreApplication::sendEvent(&host.window, &blocked);
    }
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // This wait runs the event loop, and with it the postponed check.
    QTRY_COMPARE(dismissed.count(), 1);
    QVERIFY(!settings.isOpen());
    // Gives any further check left over from the burst time to run; a second dismissal would then
    // show in the count.
    QTest::qWait(20);
    QCOMPARE(dismissed.count(), 1);
}

void TestSmartCaptionSettings::windowModalDialogKeepsPanels()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    QVERIFY(openMain(settings, host));
    QSignalSpy dismissed(&settings, &SmartCaptionSettingsWidget::panelDismissed);
    // A window-modal dialog blocks only its parent window. The host gets the same blocked notice
    // as with an application-modal one, so the check has to look at the kind of modality and not
    // just at the notice.
    QDialog dialog(&host.window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    QEvent blocked(QEvent::WindowBlocked);
    QCoreApplication::sendEvent(&host.window, &blocked);
    QTest::qWait(20);
    QCOMPARE(dismissed.count(), 0);
    QVERIFY(settings.isOpen());

    // An application-modal window gone before the check closes nothing either.
    QDialog gone;
    gone.setWindowModality(Qt::ApplicationModal);
    gone.show();
    // Shown and hidden without the event loop running in between, so a postponed check finds no
    // modal window any more.
    gone.hide();
    QTest::qWait(20);
    QVERIFY(settings.isOpen());
}

void TestSmartCaptionSettings::studentCannotOpenSourceList()
{
    SmartCaptionSettingsWidget settings(1.0);
    settings.setLanguageOptions(true, languages(3));
    settings.setLanguageOptions(false, languages(3));
    Host host;
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    LangPanel *list = openList(settings, main->targetRow());
    QVERIFY(list);

    // Taking effect only at the next attempt: the open source row refuses and closes the list.
    settings.setIsTeacher(false);
    // setIsTeacher doesn't touch the open panel, so this click is still delivered as usual and has
    // to be refused when handled. Refusing also closes the target list and clears its row's
    // highlight.
    QTest::mouseClick(main->sourceRow(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!list->isVisible());
    QVERIFY(!main->targetRow()->isActive());

    // Opening applies the role to the row: no clicks and no icon.
    QVERIFY(openMain(settings, host));
    QVERIFY(!main->sourceRow()->isClickable());
    QVERIFY(!main->sourceRow()->iconLabel()->isVisible());
    // Created after the re-opening, whose own signal would otherwise be counted.
    QSignalSpy shown(&settings, &SmartCaptionSettingsWidget::panelWindowShown);
    QTest::mouseClick(main->sourceRow(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(shown.count(), 0);
    QVERIFY(!list->isVisible());
}

void TestSmartCaptionSettings::optionsChangedWhileListOpenRebuildRows()
{
    SmartCaptionSettingsWidget settings(1.0);
    settings.setLanguageOptions(false, languages(3));
    settings.setTargetLanguageSelection(QStringLiteral("code1"), QStringLiteral("English"));
    Host host;
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    LangPanel *list = openList(settings, main->targetRow());
    QVERIFY(list);
    QCOMPARE(checkedRow(list), 1);

    // The list is rebuilt within its open window, so no new window may be announced.
    QSignalSpy shown(&settings, &SmartCaptionSettingsWidget::panelWindowShown);
    const Options changed = { qMakePair(QStringLiteral("German"), QStringLiteral("de")),
        qMakePair(QStringLiteral("English"), QStringLiteral("code1")),
        qMakePair(QStringLiteral("Polish"), QStringLiteral("pl")),
        qMakePair(QStringLiteral("Dutch"), QStringLiteral("nl")) };
    settings.setLanguageOptions(false, changed);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(rowTitles(list),
        (QStringList {
            QStringLiteral("German"), QStringLiteral("English"), QStringLiteral("Polish"), QStringLiteral("Dutch") }));
    // The check is found by code: code1 was chosen earlier and stands at index 1 of the new
    // options too.
    QCOMPARE(checkedRow(list), 1);
    QCOMPARE(list->height(), 4 * 44 + 16);

    QSignalSpy selection(&settings, &SmartCaptionSettingsWidget::targetLanguageSelectionChanged);
    // Each new row must report its own option, so all of them are clicked. The rows are fetched
    // again for every click, as a pick might replace them. Options hold the name first and the
    // code second, while the signal carries the code first.
    for (int i = 0; i < changed.size(); ++i) {
        QTest::mouseClick(list->rows().at(i), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(selection.last(), (QVariantList { changed.at(i).second, changed.at(i).first }));
        QCOMPARE(checkedRow(list), i);
    }

    // Options of the other side leave the open list alone.
    settings.setLanguageOptions(true, languages(2));
    QCOMPARE(list->rows().size(), 4);
}

void TestSmartCaptionSettings::optionsSetFromSelectionSlotWhileOpen()
{
    SmartCaptionSettingsWidget settings(1.0);
    Host host;
    LangPanel *list = nullptr;
    MainPanel *main = openWithList(settings, host, true, languages(3), &list);
    QVERIFY(main && list);

    const Options replacement = { qMakePair(QStringLiteral("Thai"), QStringLiteral("th")),
        qMakePair(QStringLiteral("Chinese"), QStringLiteral("code2")) };
    // The slot replaces the options while the click on an old row is still being handled, so that
    // row must stay usable until its handler has returned. The captured locals are not used after
    // the test, because the connection ends with the settings object that sends the signal.
    connect(&settings, &SmartCaptionSettingsWidget::sourceLanguageSelectionChanged, this,
        [&settings, &replacement] { settings.setLanguageOptions(true, replacement); });
    QTest::mouseClick(list->rows().at(2), Qt::LeftButton, {}, QPoint(10, 10));
    // Carries out pending deleteLater calls now, so the checks below see the list with any dropped
    // rows really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rowTitles(list), (QStringList { QStringLiteral("Thai"), QStringLiteral("Chinese") }));
    // The check follows the current choice, not the pressed row's old index.
    QCOMPARE(checkedRow(list), 1);
    QCOMPARE(main->sourceRow()->valueText(), QStringLiteral("Chinese"));
    QVERIFY(list->isVisible());
}

// The main panel's right edge meets the window's, and its bottom is 4 above the anchor. In the
// first row that gives x = 300 + 400 - 276 = 424 and y = 350 + 100 - 4 - 226 = 220. The list goes
// to the left with a gap of 2, at 424 - 2 - 276 = 146, and shares the main panel's top.
void TestSmartCaptionSettings::placement_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("anchorPos");
    QTest::addColumn<QPoint>("mainPos");
    QTest::addColumn<QPoint>("listPos");
    // Offscreen screen: 800 x 600.
    QTest::newRow("above, list left") << QRect(300, 350, 400, 200) << QPoint(10, 100) << QPoint(424, 220)
                                      << QPoint(146, 220);
    // On the left the list would start at 124 - 278 = -154, off the screen, so it goes to the
    // right: 124 + 276 + 2 = 402.
    QTest::newRow("above, list right") << QRect(0, 350, 400, 200) << QPoint(10, 100) << QPoint(124, 220)
                                       << QPoint(402, 220);
    // The anchor's top is at 100, and above it the panel would start at 100 - 4 - 226 = -130. It
    // is placed at 130 instead, 30 below that top.
    QTest::newRow("below the anchor's top")
        << QRect(300, 0, 400, 200) << QPoint(10, 100) << QPoint(424, 130) << QPoint(146, 130);
    // The window's right edge is at 1000, beyond the screen, so x = 724 is held to 800 - 276 =
    // 524. The list is 324 tall and would reach 330 + 324 = 654, so it moves up to 600 - 324 =
    // 276, no longer level with the main panel.
    QTest::newRow("clamped") << QRect(600, 0, 400, 590) << QPoint(10, 560) << QPoint(524, 330) << QPoint(246, 276);
}

void TestSmartCaptionSettings::placement()
{
    QFETCH(QRect, window);
    QFETCH(QPoint, anchorPos);
    QFETCH(QPoint, mainPos);
    QFETCH(QPoint, listPos);
    SmartCaptionSettingsWidget settings(1.0);
    // Eight options give the list its full height of 324, which the expected position in the
    // clamped row depends on.
    settings.setLanguageOptions(false, languages(8));
    Host host(window, anchorPos);
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    QCOMPARE(main->pos(), mainPos);
    LangPanel *list = openList(settings, main->targetRow());
    QVERIFY(list);
    QCOMPARE(list->pos(), listPos);

    // The host window moved: the main panel follows its right edge.
    host.window.move(host.window.pos() + QPoint(-40, 0));
    // The panel is told to follow by this call, which the host has to make after moving its
    // window.
    settings.repositionIfOpen();
    const int right = host.window.mapToGlobal(QPoint(host.window.width(), 0)).x();
    // The bound matters in the clamped row: the edge moves from 1000 to 960, but 960 - 276 = 684
    // is still held to 524. In the first row the panel does move, from 424 to 384.
    QCOMPARE(main->x(), qBound(0, right - 276, 800 - 276));
}

void TestSmartCaptionSettings::barAndListScrollTogether()
{
    SmartCaptionSettingsWidget settings(1.0);
    settings.setLanguageOptions(false, languages(10));
    Host host(QRect(0, 350, 400, 200));
    MainPanel *main = openMain(settings, host);
    QVERIFY(main);
    LangPanel *list = openList(settings, main->targetRow());
    QVERIFY(list);
    // These are two separate bars, the panel's own and the one inside the scroll area, and they
    // have to be kept at the same value.
    QScrollBar *own = list->scrollBar();
    QScrollBar *area = list->scrollArea()->verticalScrollBar();
    // Ten rows take 440 pixels, of which 308 are visible, leaving 132 to scroll. The values 60 and
    // 100 below stay within that, so neither is clamped.
    QCOMPARE(own->maximum(), 10 * 44 - 308);

    own->setValue(60);
    QCOMPARE(area->value(), 60);
    // The link has to work in this direction too, or scrolling the area by other means would leave
    // the visible bar behind.
    area->setValue(100);
    QCOMPARE(own->value(), 100);

    // The check on the last row scrolls it into view when the list opens.
    settings.setTargetLanguageSelection(QStringLiteral("code9"), QStringLiteral("Russian"));
    QVERIFY(openMain(settings, host));
    list = openList(settings, main->targetRow());
    QCOMPARE(checkedRow(list), 9);
    // Both bars were fetched before the list was opened again, so these checks rely on the list
    // panel being kept between openings.
    QCOMPARE(area->value(), area->maximum());
    QCOMPARE(own->value(), area->maximum());
}

QTEST_MAIN(TestSmartCaptionSettings)
#include "tst_smartcaptionsettings.moc"
