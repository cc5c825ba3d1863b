/*
 * Checks an error panel whose hint label shows plain text, styled text, or styled text followed by
 * a reload link. The hint tests compare the generated markup exactly, and the theme tests compare
 * both the loaded style sheet and a painted pixel. The click test finds the link by its colour in
 * a rendering of the label, then clicks there and counts the reload signals.
 */
#include "tips/inroom/ErrorWidget.h"

#include "MessageCapture.h"
#include "basic/TrId.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

QLabel *hintOf(ErrorWidget &panel)
{
    return panel.findChild<QLabel *>(QStringLiteral("label_errorHint"));
}

// A pixel of the green reload link as the label paints it.
QPoint greenPoint(QLabel *hint)
{
    // Renders the label into an image, whose pixel positions then serve as click positions inside
    // the label.
    const QImage image = hint->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The link colour #30ba78 is red 48, green 186, blue 120 and passes. The grey hint
            // text has 128 in each channel and fails on green.
            if (c.green() > 150 && c.red() < 100 && c.blue() < 150)
                return QPoint(x, y);
        }
    }
    // No link was painted; callers test for a negative x.
    return QPoint(-1, -1);
}

} // namespace

class TestErrorWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaultHint();
    void themes_data();
    void themes();
    void unknownThemeKeepsSheet();
    void hintWithoutLink();
    void hintWithReloadLink();
    void percentInHintStaysIntact();
    void plainHint();
    void linkEmitsReload();
};

void TestErrorWidget::defaultHint()
{
    ErrorWidget panel;
    // A new panel shows this fixed text before any hint is set.
    QCOMPARE(hintOf(panel)->text(), QStringLiteral("load error!"));
    QCOMPARE(panel.objectName(), QStringLiteral("ErrorWidget"));
    QCOMPARE(panel.size(), QSize(526, 385));
}

void TestErrorWidget::themes_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("background");
    QTest::newRow("classroom") << int(ErrorWidget::Classroom)
                               << QStringLiteral(":/ErrorWidget/qss/error_widget_classroom.qss")
                               << QColor(0x1E, 0x1F, 0x22);
    QTest::newRow("im") << int(ErrorWidget::IM) << QStringLiteral(":/ErrorWidget/qss/error_widget_im.qss")
                        << QColor(Qt::white);
}

void TestErrorWidget::themes()
{
    QFETCH(int, theme);
    QFETCH(QString, path);
    QFETCH(QColor, background);
    MessageCapture capture;
    ErrorWidget panel;
    panel.setTheme(ErrorWidget::Theme(theme));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Equal text alone would not show that the theme is visible, since Qt leaves the style sheet
    // background of a QWidget subclass to its paint event. That is why a pixel is compared too.
    QCOMPARE(panel.styleSheet(), QString::fromUtf8(file.readAll()));
    // The panel paints its sheet's background itself.
    QCOMPARE(panel.grab().toImage().pixelColor(5, 5), background);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestErrorWidget::unknownThemeKeepsSheet()
{
    ErrorWidget panel;
    panel.setTheme(ErrorWidget::IM);
    const QString sheet = panel.styleSheet();
    // A value outside the known themes keeps the last sheet instead of clearing it.
    panel.setTheme(ErrorWidget::Theme(5));
    QCOMPARE(panel.styleSheet(), sheet);
}

void TestErrorWidget::hintWithoutLink()
{
    ErrorWidget panel;
    panel.setErrorHint(QStringLiteral("Loading failed"));
    // The space after the hint belongs to the markup. It separates the hint from the link in the
    // other variant, and is kept here without one.
    QCOMPARE(hintOf(panel)->text(),
        QStringLiteral("<p><span style=\" font-size:12pt;color:#808080;\">Loading failed </span></p>"));
}

void TestErrorWidget::hintWithReloadLink()
{
    ErrorWidget panel;
    panel.setErrorHintWithReload(QStringLiteral("Loading failed"));
    QCOMPARE(hintOf(panel)->text(),
        QStringLiteral("<p><span style=\" font-size:12pt;color:#808080;\">Loading failed </span><a "
                       "href=\"#reload\"><span style=\" text-decoration: underline; color:#30ba78;\">")
            + trId("ID_reload") + QStringLiteral("</span></a></p>"));
}

void TestErrorWidget::percentInHintStaysIntact()
{
    ErrorWidget panel;
    // The %2 in the hint looks like a QString::arg placeholder. If the hint were filled in first
    // and the link text by a second arg call, that call would replace it and put the link text
    // inside the hint.
    panel.setErrorHintWithReload(QStringLiteral("Only 50%2 loaded"));
    QVERIFY(hintOf(panel)->text().contains(QStringLiteral("Only 50%2 loaded ")));
    QVERIFY(hintOf(panel)->text().contains(trId("ID_reload") + QStringLiteral("</span></a>")));
}

void TestErrorWidget::plainHint()
{
    ErrorWidget panel;
    // This variant sets the text as it is, with neither markup nor link.
    panel.setErrorHintWithAutoReload(QStringLiteral("Reloading soon"));
    QCOMPARE(hintOf(panel)->text(), QStringLiteral("Reloading soon"));
}

void TestErrorWidget::linkEmitsReload()
{
    ErrorWidget panel;
    panel.setErrorHintWithReload(QStringLiteral("Failed"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy reload(&panel, &ErrorWidget::signalReloadClicked);
    const QPoint link = greenPoint(hintOf(panel));
    // Stops here when no green pixel was found, as the clicks below would otherwise go to (-1,
    // -1).
    QVERIFY(link.x() >= 0);
    QTest::mouseClick(hintOf(panel), Qt::LeftButton, Qt::NoModifier, link);
    QCOMPARE(reload.count(), 1);
    // The link stays usable after a click, and each click reports once.
    QTest::mouseClick(hintOf(panel), Qt::LeftButton, Qt::NoModifier, link);
    QCOMPARE(reload.count(), 2);
    // Outside the link nothing is reported.
    QTest::mouseClick(hintOf(panel), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(reload.count(), 2);
}

QTEST_MAIN(TestErrorWidget)
#include "tst_errorwidget.moc"
