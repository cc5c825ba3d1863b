/*
 * Checks the themed message boxes along two paths: with a runner installed, which receives the box
 * and supplies the answer in place of the modal loop, and without one, where a real box is shown
 * and clicked. A third test paints a box of each theme and compares the backgrounds. The runner is
 * static state shared by the tests, so it is taken out after each of them.
 */
#include "ThemeMessageBox.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestThemeMessageBox : public QObject {
    Q_OBJECT

private slots:
    // The runner installed below captures locals of its test by reference. Left in place, it would
    // answer the next test's box and write to variables that are gone.
    void cleanup() { KivMessageBox::setRunner(nullptr); }

    void runnerSeesBoxInsteadOfLoop();
    void boxRunsModallyWithoutRunner();
    void themesLookDifferent();
};

void TestThemeMessageBox::runnerSeesBoxInsteadOfLoop()
{
    QWidget owner;
    int calls = 0;
    // Starts at a value neither theme uses, as visible starts at true, so the checks further down
    // cannot pass on untouched defaults.
    int theme = -1;
    QWidget *parent = nullptr;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool visible = true;
    KivMessageBox::setRunner([&](KivMessageBox &box) {
        ++calls;
        theme = box.theme();
        parent = box.parentWidget();
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        // defaultButton() gives a push button, which standardButton() turns back into the enum
        // value passed in.
        defaultButton = box.standardButton(box.defaultButton());
        visible = box.isVisible();
        return QMessageBox::Cancel;
    });
    const QMessageBox::StandardButton answer = ThemeMessageBox<0>::information(&owner, QStringLiteral("Title"),
        QStringLiteral("Body"), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    QCOMPARE(calls, 1);
    QCOMPARE(answer, QMessageBox::Cancel);
    QCOMPARE(theme, 0);
    QCOMPARE(parent, &owner);
    QCOMPARE(title, QStringLiteral("Title"));
    QCOMPARE(text, QStringLiteral("Body"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok | QMessageBox::Cancel));
    QCOMPARE(defaultButton, QMessageBox::Cancel);
    QVERIFY(!visible);
}

void TestThemeMessageBox::boxRunsModallyWithoutRunner()
{
    MessageCapture capture;
    QWidget owner;
    owner.show();
    QString seenText;
    int seenTheme = -1;
    // Has to be arranged before information() is called, since that call blocks until the box is
    // answered. The click on Ok is what ends it.
    KivTest::whenModal<KivMessageBox>(&owner, [&](KivMessageBox *box) {
        seenText = box->text();
        seenTheme = box->theme();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    const QMessageBox::StandardButton answer
        = ThemeMessageBox<1>::information(&owner, QStringLiteral("Title"), QStringLiteral("Shown for real"));
    QCOMPARE(answer, QMessageBox::Ok);
    QCOMPARE(seenText, QStringLiteral("Shown for real"));
    QCOMPARE(seenTheme, 1);
    QVERIFY(!QApplication::activeModalWidget());
    // The offscreen platform cannot pass size hints on to a window system.
    for (const QString &problem : capture.problems())
        QCOMPARE(problem, QStringLiteral("This plugin does not support propagateSizeHints()"));
}

void TestThemeMessageBox::themesLookDifferent()
{
    KivMessageBox dark(0, QMessageBox::Information, QStringLiteral("T"), QStringLiteral("x"), QMessageBox::Ok);
    KivMessageBox light(1, QMessageBox::Information, QStringLiteral("T"), QStringLiteral("x"), QMessageBox::Ok);
    // grab() renders the box without showing it. The pixel near the corner is taken as background,
    // clear of text and buttons; lightness runs from 0 to 255, so 80 and 200 leave a wide gap
    // between the themes.
    const QColor darkBg = dark.grab().toImage().pixelColor(2, 2);
    const QColor lightBg = light.grab().toImage().pixelColor(2, 2);
    QVERIFY2(darkBg.lightness() < 80, qPrintable(darkBg.name()));
    QVERIFY2(lightBg.lightness() > 200, qPrintable(lightBg.name()));
}

QTEST_MAIN(TestThemeMessageBox)
#include "tst_thememessagebox.moc"
