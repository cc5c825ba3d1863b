/*
 * Checks the small widget that switches between frame and free selection: which mode it starts in,
 * what a choice stores and reports, and how it is operated step by step from a writing pad. The
 * mode is kept under one key in KivSettings, which the tests share, so those that depend on the
 * starting mode store it before creating the widget. The pad calls move a "current" mark between
 * the two buttons, and only confirming turns that mark into a selection.
 */
#include "tips/classroom/PainterSelectToolWidget.h"

#include "KivSettings.h"
#include "KivToolButton.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Looks buttons up by accessible name, which does not change with the shown text. Returns nullptr
// when none matches.
KivToolButton *buttonNamed(const PainterSelectToolWidget &widget, const char *name)
{
    for (KivToolButton *button : widget.findChildren<KivToolButton *>()) {
        if (button->accessibleName() == QLatin1String(name))
            return button;
    }
    return nullptr;
}

// The default of -5 is no valid mode, so a missing entry cannot pass for mode 0 or 1.
int storedType()
{
    return KivSettings::instance(QString())->getSetting(QStringLiteral("SelectType"), -5).toInt();
}

void storeType(const QVariant &value)
{
    KivSettings::instance(QString())->setSetting(QStringLiteral("SelectType"), value, true);
}

} // namespace

class TestPainterSelectTool : public QObject
{
    Q_OBJECT

private slots:
    void startsOnStoredMode_data();
    void startsOnStoredMode();
    void sizeFollowsTexts();
    void clickStoresReportsAndHides();
    void setCurrentSelectIsSilent();
    void writePadWalksAndConfirms();
    void writePadBackAndNothingToConfirm();
    void hostHideIsReported();
};

void TestPainterSelectTool::startsOnStoredMode_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    // An invalid QVariant stands for a setting without a value, which has to fall back to frame.
    QTest::newRow("absent") << QVariant() << 0;
    QTest::newRow("frame") << QVariant(0) << 0;
    QTest::newRow("free") << QVariant(1) << 1;
    // A value outside the two modes is taken as free, not as the fallback.
    QTest::newRow("other") << QVariant(7) << 1;
}

void TestPainterSelectTool::startsOnStoredMode()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    storeType(stored);
    PainterSelectToolWidget widget;
    QCOMPARE(widget.getSelectType(), expected);
    QCOMPARE(buttonNamed(widget, expected == 0 ? "frameSelectButton" : "freeSelectButton")->isChecked(), true);
    // Restoring the mode stores nothing.
    QCOMPARE(KivSettings::instance(QString())->getSetting(QStringLiteral("SelectType")), stored);
}

void TestPainterSelectTool::sizeFollowsTexts()
{
    PainterSelectToolWidget widget;
    QFont font = widget.font();
    font.setPixelSize(12);
    const QFontMetrics fm(font);
    // Both buttons share the width of the wider text plus 44. Texts of 100 and 108 would give
    // buttons of 152 and a widget of 168 by 68.
    const int buttonWidth = qMax(fm.horizontalAdvance(QStringLiteral("ID_FreeSelection")),
                                fm.horizontalAdvance(QStringLiteral("ID_FrameSelection")))
        + 44;
    QCOMPARE(widget.size(), QSize(buttonWidth + 16, 68));
    for (const char *name : { "frameSelectButton", "freeSelectButton" }) {
        KivToolButton *button = buttonNamed(widget, name);
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(buttonWidth, 25));
        QVERIFY(button->isCheckable());
    }
    QCOMPARE(buttonNamed(widget, "frameSelectButton")->toolTip(), QStringLiteral("ID_FrameSelection"));
    QCOMPARE(widget.accessibleName(), QStringLiteral("PainterSelectToolWidget"));
}

void TestPainterSelectTool::clickStoresReportsAndHides()
{
    storeType(0);
    PainterSelectToolWidget widget;
    widget.show();
    QSignalSpy selected(&widget, &PainterSelectToolWidget::selectedChanged);
    QSignalSpy hidden(&widget, &PainterSelectToolWidget::widgetHide);
    QTest::mouseClick(buttonNamed(widget, "freeSelectButton"), Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QCOMPARE(storedType(), 1);
    QVERIFY(!widget.isVisible());
    // Exactly one report, although the click both selects and hides.
    QCOMPARE(hidden.count(), 1);
    // getImages() follows the selected mode, so its owner can show the matching icon.
    QCOMPARE(widget.getImages().normal(), QStringLiteral(":/images/selectTool/free.svg"));
    QCOMPARE(widget.getImages().hover(), QStringLiteral(":/images/selectTool/free_hover.svg"));
}

void TestPainterSelectTool::setCurrentSelectIsSilent()
{
    storeType(0);
    PainterSelectToolWidget widget;
    widget.show();
    QCOMPARE(widget.getImages().normal(), QStringLiteral(":/images/selectTool/frame.svg"));
    QCOMPARE(widget.getImages().checked(), QStringLiteral(":/images/selectTool/frame_hover.svg"));
    QCOMPARE(widget.getImages().disabled(), QStringLiteral(":/images/selectTool/frame.svg"));
    QSignalSpy selected(&widget, &PainterSelectToolWidget::selectedChanged);
    // Setting the mode from code changes the mode and the images only. It must not emit, store or
    // hide, all of which belong to a choice by the user.
    widget.setCurrentSelect(PainterSelectToolWidget::FreeSelect);
    QCOMPARE(widget.getSelectType(), 1);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(storedType(), 0);
    QVERIFY(widget.isVisible());
    QCOMPARE(widget.getImages().normal(), QStringLiteral(":/images/selectTool/free.svg"));
}

void TestPainterSelectTool::writePadWalksAndConfirms()
{
    storeType(0);
    PainterSelectToolWidget widget;
    widget.show();
    KivToolButton *frame = buttonNamed(widget, "frameSelectButton");
    KivToolButton *free = buttonNamed(widget, "freeSelectButton");
    // The first step marks the first button. Frame is also the selected mode, hence CheckedHover,
    // while free shows a plain Hover when its turn comes.
    widget.nextWritePadSelect();
    QCOMPARE(frame->property("current").toBool(), true);
    QCOMPARE(frame->currentState(), KivToolButton::CheckedHover);
    widget.nextWritePadSelect();
    QCOMPARE(frame->property("current").toBool(), false);
    QCOMPARE(free->property("current").toBool(), true);
    QCOMPARE(free->currentState(), KivToolButton::Hover);
    // The walk stops at the last button and does not wrap round to the first.
    widget.nextWritePadSelect();
    QCOMPARE(free->property("current").toBool(), true);

    QSignalSpy selected(&widget, &PainterSelectToolWidget::selectedChanged);
    // Confirming has the same effects as a click and also removes the mark, so the button drops
    // from hover to plain Checked.
    widget.sureWritePadSelect();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QCOMPARE(storedType(), 1);
    QVERIFY(!widget.isVisible());
    QCOMPARE(free->property("current").toBool(), false);
    QCOMPARE(free->currentState(), KivToolButton::Checked);
}

void TestPainterSelectTool::writePadBackAndNothingToConfirm()
{
    storeType(0);
    PainterSelectToolWidget widget;
    widget.show();
    QSignalSpy selected(&widget, &PainterSelectToolWidget::selectedChanged);
    // With no mark set, going back must not create one. Confirming then has nothing to act on and
    // leaves the widget open.
    widget.backWritePadSelect();
    widget.sureWritePadSelect();
    QCOMPARE(selected.count(), 0);
    QVERIFY(widget.isVisible());

    widget.nextWritePadSelect();
    widget.nextWritePadSelect();
    widget.backWritePadSelect();
    QCOMPARE(buttonNamed(widget, "frameSelectButton")->property("current").toBool(), true);
    QCOMPARE(buttonNamed(widget, "freeSelectButton")->property("current").toBool(), false);
    // Already on the first button, so a further step back keeps the mark where it is.
    widget.backWritePadSelect();
    QCOMPARE(buttonNamed(widget, "frameSelectButton")->property("current").toBool(), true);
    // Removes the mark without selecting anything.
    widget.resetWritePadSelect();
    QCOMPARE(buttonNamed(widget, "frameSelectButton")->property("current").toBool(), false);
}

void TestPainterSelectTool::hostHideIsReported()
{
    PainterSelectToolWidget widget;
    widget.show();
    QSignalSpy hidden(&widget, &PainterSelectToolWidget::widgetHide);
    // Hidden from outside with no button involved, so the signal has to come from the hiding
    // itself and not from the click handling.
    widget.hide();
    QCOMPARE(hidden.count(), 1);
}

QTEST_MAIN(TestPainterSelectTool)
#include "tst_painterselecttoolwidget.moc"
