/*
 * Checks how GlobalStyle puts named style sheets, font sizes and painted backgrounds on widgets,
 * and how KivColor follows the current look. The tests share one GlobalStyle singleton, whose
 * light or dark look is global state, so cleanup() puts it back to light after a test. Several
 * checks read fonts or pixels right after the call, without showing the widget, because callers
 * measure text at that moment. A named style and a font size can both be applied to one widget,
 * and the size has to win.
 */
#include "GlobalStyle.h"
#include "KivColor.h"

#include "MessageCapture.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QtTest>

// KivColor.h's free toString(QColor) wins over QTest's in QCOMPARE, so colours
// are compared as QRgb here.

class TestGlobalStyle : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyCalledStyleExistsInBothLooks_data();
    void everyCalledStyleExistsInBothLooks();
    void applyCurrentStyleSetsSheetAtOnce();
    void applyCurrentStyleAppendsWithFlag();
    void unknownStyleWarnsAndKeepsSheet();
    void styleFontIsMeasurableRightAway();
    void applyCurrentFontSizeTakesEffectAtOnce_data();
    void applyCurrentFontSizeTakesEffectAtOnce();
    void fontSizeSurvivesStyledRepolish();
    void applyWidgetPainterPaintsStyledBackground();
    void textColorFollowsLook();
    void toStringKeepsAlpha_data();
    void toStringKeepsAlpha();
};

// Qt Test calls this after each test function and data row, also after a failed one. Without it, a
// test that ends in the dark look would hand that look to the next, and "light" values read there
// would be dark ones.
void TestGlobalStyle::cleanup()
{
    GlobalStyle::getInstance()->setCurrentLook(GlobalStyle::LightLook);
}

void TestGlobalStyle::everyCalledStyleExistsInBothLooks_data()
{
    QTest::addColumn<QString>("name");
    // A row is made from each name, so a style missing from one look is reported under its own
    // name. Add a name here when code starts to use a new style.
    const char *names[] = {"QDialog_NormalWhiteBg",          "QToolButton_SameMainWindowMax",
                           "QToolButton_SameMainWindowClose", "QToolButton_SameMainWindowClose1",
                           "QLabel_IMMainStyle_Title",        "QLabel_SplitLine2",
                           "QWidget_NormalTipBg",             "QWidget_NormalWhiteBg_Linear",
                           "QLabel_TembrixTitle4",            "QLabel_TembrixTitle5",
                           "QPushButton_IMButton_Style10",    "QScrollArea_TransBgAndNoneBorder",
                           "QWidget_NormalWhiteBg_NoneBorder2", "QWidget_NormalWhiteBg3"};
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestGlobalStyle::everyCalledStyleExistsInBothLooks()
{
    QFETCH(QString, name);
    GlobalStyle *style = GlobalStyle::getInstance();
    QVERIFY(style->hasStyle(name));
    // Read before the switch: this relies on the light look being current when the row starts.
    const QString light = style->styleSheet(name);
    style->setCurrentLook(GlobalStyle::DarkLook);
    const QString dark = style->styleSheet(name);
    QVERIFY(!light.isEmpty());
    QVERIFY(!dark.isEmpty());
}

void TestGlobalStyle::applyCurrentStyleSetsSheetAtOnce()
{
    GlobalStyle *style = GlobalStyle::getInstance();
    QWidget widget;
    QVERIFY(style->applyCurrentStyle(&widget, QStringLiteral("QWidget_NormalWhiteBg3"), false));
    QCOMPARE(widget.styleSheet(), style->styleSheet(QStringLiteral("QWidget_NormalWhiteBg3")));

    // Applying the same name again after a change of look must replace the light sheet with the
    // dark one, as the flag is false.
    style->setCurrentLook(GlobalStyle::DarkLook);
    QVERIFY(style->applyCurrentStyle(&widget, QStringLiteral("QWidget_NormalWhiteBg3"), false));
    QCOMPARE(widget.styleSheet(), style->styleSheet(QStringLiteral("QWidget_NormalWhiteBg3")));
}

void TestGlobalStyle::applyCurrentStyleAppendsWithFlag()
{
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget{color:red;}"));
    QVERIFY(GlobalStyle::getInstance()->applyCurrentStyle(&widget, QStringLiteral("QLabel_SplitLine2"), true));
    // With the flag set to true the widget's own rules stay in front and the named style follows
    // them. In a style sheet, later rules of equal specificity win, so the order matters.
    QVERIFY(widget.styleSheet().startsWith(QStringLiteral("QWidget{color:red;}")));
    QVERIFY(widget.styleSheet().contains(QStringLiteral("QLabel{")));
}

void TestGlobalStyle::unknownStyleWarnsAndKeepsSheet()
{
    // Installed before the call under test, so that the warning it logs is caught and can be
    // checked below.
    MessageCapture capture;
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget{color:red;}"));
    QVERIFY(!GlobalStyle::getInstance()->applyCurrentStyle(&widget, QStringLiteral("NoSuchStyle"), false));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget{color:red;}"));
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("GlobalStyle: unknown style NoSuchStyle")));
    // The style name is a valid one here, so the false comes from the null widget.
    QVERIFY(!GlobalStyle::getInstance()->applyCurrentStyle(nullptr, QStringLiteral("QLabel_SplitLine2"), false));
}

void TestGlobalStyle::styleFontIsMeasurableRightAway()
{
    GlobalStyle *style = GlobalStyle::getInstance();
    // The same sheet is registered for both looks, so the 31 px hold whichever look is current.
    style->registerStyle(QStringLiteral("Test_BigLabel"), QStringLiteral("QLabel{font-size:31px;}"),
                         QStringLiteral("QLabel{font-size:31px;}"));
    QLabel label(QStringLiteral("Measured"));
    QVERIFY(style->applyCurrentStyle(&label, QStringLiteral("Test_BigLabel"), false));
    QFont expected = label.font();
    // The label was never shown, so a size of 31 proves that the sheet's font was already resolved
    // when applyCurrentStyle returned. Were that delayed until the first show, text measured now
    // would have the wrong size.
    QCOMPARE(expected.pixelSize(), 31);
    expected.setPixelSize(31);
    QCOMPARE(label.fontMetrics().height(), QFontMetrics(expected).height());
}

void TestGlobalStyle::applyCurrentFontSizeTakesEffectAtOnce_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::newRow("normal 12") << 12 << int(QFont::Normal);
    QTest::newRow("medium 18") << 18 << int(QFont::Medium);
    QTest::newRow("normal 40") << 40 << int(QFont::Normal);
}

void TestGlobalStyle::applyCurrentFontSizeTakesEffectAtOnce()
{
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QLabel label(QStringLiteral("Some text"));
    GlobalStyle::getInstance()->applyCurrentFontSize(&label, pixelSize, QFont::Weight(weight));
    QCOMPARE(label.font().pixelSize(), pixelSize);
    // The column holds the weight as an int; it is cast to QFont::Weight for the call and compared
    // as a number here.
    QCOMPARE(label.font().weight(), weight);
    QFont expected = label.font();
    QCOMPARE(label.fontMetrics().height(), QFontMetrics(expected).height());
    // Both height and advance are compared with metrics built afresh from the label's font, which
    // would reveal metrics still left over from the previous font.
    QCOMPARE(label.fontMetrics().horizontalAdvance(label.text()),
             QFontMetrics(expected).horizontalAdvance(label.text()));
}

void TestGlobalStyle::fontSizeSurvivesStyledRepolish()
{
    // A named style that brings its own font, then a font size on top: the
    // size must hold when the label is reparented and shown (both re-polish).
    GlobalStyle *style = GlobalStyle::getInstance();
    auto *label = new QLabel(QStringLiteral("Title"));
    QVERIFY(style->applyCurrentStyle(label, QStringLiteral("QLabel_IMMainStyle_Title"), false));
    // The order matters for this test: the named style sets a font first, and the explicit size
    // must then override it.
    style->applyCurrentFontSize(label, 22, QFont::Medium);
    QCOMPARE(label->font().pixelSize(), 22);
    QWidget parent;
    parent.setStyleSheet(QStringLiteral("QWidget{color:#333333;}"));
    label->setParent(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Forces one more round of polishing, in which the style sheet's font is worked out again; a
    // size set only on the widget's font could be lost at this point.
    label->style()->unpolish(label);
    label->style()->polish(label);
    QCOMPARE(label->font().pixelSize(), 22);
    QCOMPARE(label->font().weight(), int(QFont::Medium));
    // A later named style changes the look but not the asked-for size.
    QVERIFY(style->applyCurrentStyle(label, QStringLiteral("QLabel_TembrixTitle5"), false));
    QCOMPARE(label->font().pixelSize(), 22);
    // Just the beginning is compared, so the sheet may carry further text after the named style.
    QVERIFY(label->styleSheet().startsWith(style->styleSheet(QStringLiteral("QLabel_TembrixTitle5"))));
}

void TestGlobalStyle::applyWidgetPainterPaintsStyledBackground()
{
    QWidget widget;
    widget.resize(40, 30);
    widget.setStyleSheet(QStringLiteral("QWidget{background-color:#3370FF;}"));
    // The widget is never shown, so its style sheet has to be resolved explicitly before painting.
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels; clearing it makes sure that the colour found below was
    // painted.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        GlobalStyle::getInstance()->applyWidgetPainter(&painter, &widget);
    }
    // The point (20, 15) is the middle of the 40 by 30 widget, away from its edges.
    QCOMPARE(image.pixelColor(20, 15).rgba(), QColor(0x33, 0x70, 0xFF).rgba());
}

void TestGlobalStyle::textColorFollowsLook()
{
    const QColor light0 = KivColor::textColor(0);
    const QColor light2 = KivColor::textColor(KivColor::Level2);
    QVERIFY(light0.isValid());
    QVERIFY(light0 != light2);
    GlobalStyle::getInstance()->setCurrentLook(GlobalStyle::DarkLook);
    QVERIFY(KivColor::textColor(0) != light0);
    // Out-of-range levels fall back to the nearest one.
    QCOMPARE(KivColor::textColor(-3).rgba(), KivColor::textColor(0).rgba());
    // Levels are clamped at both ends: -3 gives the colour of level 0 and 99 that of Level4. This
    // part runs in the dark look set above.
    QCOMPARE(KivColor::textColor(99).rgba(), KivColor::textColor(KivColor::Level4).rgba());
}

void TestGlobalStyle::toStringKeepsAlpha_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("opaque") << QColor(10, 20, 30) << QStringLiteral("rgba(10,20,30,255)");
    QTest::newRow("half") << QColor(255, 0, 128, 128) << QStringLiteral("rgba(255,0,128,128)");
    QTest::newRow("clear") << QColor(1, 2, 3, 0) << QStringLiteral("rgba(1,2,3,0)");
    // Alpha 1 of 255 is about 0.0039 and is written as the fraction 0.004, which scales back to
    // 0.004 * 255 = 1.02, so 1. A bare 1 could be read as full opacity. The other rows keep the
    // integer form.
    QTest::newRow("alpha one") << QColor(1, 2, 3, 1) << QStringLiteral("rgba(1,2,3,0.004)");
}

void TestGlobalStyle::toStringKeepsAlpha()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(toString(color), text);
    // The text must mean the same colour to Qt's sheet parser.
    QLabel label;
    label.setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(toString(color)));
    label.ensurePolished();
    // Polishing copies the sheet's colour into the palette. Comparing rgba() includes the alpha,
    // so text that looks right but parses to another opacity fails here.
    QCOMPARE(label.palette().color(QPalette::WindowText).rgba(), color.rgba());
}

QTEST_MAIN(TestGlobalStyle)
#include "tst_globalstyle.moc"
