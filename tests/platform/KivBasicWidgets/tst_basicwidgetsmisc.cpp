/*
 * Exercises the login scale factor, the classroom style sheets and a set of small widgets: a
 * waiting spinner, balloon tips, a tool button and a background image. Each case builds its own
 * widgets and reads the outcome back through getters, geometry or grabbed pixels. The scale and
 * the style sheet factory are shared by the whole process, so the scale is put back after use.
 * Where timers are involved, the case lets the event loop run, since they could not fire
 * otherwise.
 */
#include "BackgroundDecoration.h"
#include "BalloonTipInRoom.h"
#include "KivLoginWidgetBase.h"
#include "KivTestUtils.h"
#include "KivToolButton.h"
#include "StyleSheetFactory.h"
#include "WaitingSpinnerWidget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <limits>

class TestBasicWidgetsMisc : public QObject
{
    Q_OBJECT

private slots:
    void testScaleValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1.5") << 1.5 << true;
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("negative") << -2.0 << false;
        // Every comparison with NaN is false, so a bare "value <= 0" test would let it through.
        // Infinity passes such a test too, so both need a check of their own.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false;
    }
    void testScaleValue()
    {
        QFETCH(double, value);
        QFETCH(bool, accepted);
        QCOMPARE(KivLoginWidgetBase::getScaleValue(), 1.0);
        // The expected warning has to be announced before the call. One that is announced but
        // never comes fails the test, so each refusal must also warn.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[KivLoginWidgetBase\\] invalid scale value"));
        QCOMPARE(KivLoginWidgetBase::setScaleValue(value), accepted);
        QCOMPARE(KivLoginWidgetBase::getScaleValue(), accepted ? value : 1.0);
        // The scale is static, and the next row begins by expecting 1.0.
        KivLoginWidgetBase::setScaleValue(1.0);
    }

    void testClassroomStyleSheets()
    {
        StyleSheetFactory *factory = StyleSheetFactory::classroomStyleSheetInstance();
        QCOMPARE(factory, StyleSheetFactory::classroomStyleSheetInstance());
        QVERIFY(!factory->defaultStyleSheet().isEmpty());
        QCOMPARE(factory->defaultStyleSheet(), factory->styleSheet(StyleSheetFactory::kFrame));
        QVERIFY(factory->styleSheet(2).contains(QLatin1String("QLabel")));
        QVERIFY(factory->styleSheet(StyleSheetFactory::kCheckBox).contains(QLatin1String("QCheckBox")));
        // An unknown number gives an empty sheet and does not fall back to the default one.
        QVERIFY(factory->styleSheet(99).isEmpty());
    }

    void testSpinnerStartStop()
    {
        QWidget parent;
        parent.resize(200, 100);
        auto *spinner = new WaitingSpinnerWidget(&parent, true, true);
        parent.show();
        // Showing the parent normally shows its children as well; the spinner has to stay hidden
        // until start().
        QVERIFY(!spinner->isVisible());
        spinner->setText(QStringLiteral("Loading"), false);
        spinner->start();
        QVERIFY(spinner->isSpinning());
        QVERIFY(spinner->isVisible());
        QCOMPARE(spinner->geometry(), parent.rect());
        // The parent takes no input for as long as the spinner runs.
        QVERIFY(!parent.isEnabled());
        // Starts are not counted: after two of them a single stop() hides the spinner and enables
        // the parent again.
        spinner->start();
        spinner->stop();
        QVERIFY(!spinner->isSpinning());
        QVERIFY(!spinner->isVisible());
        QVERIFY(parent.isEnabled());
        // The parent grows while the spinner is hidden, so start() has to take the size anew. A
        // size kept from the first run would still be 200 by 100.
        parent.resize(300, 150);
        spinner->start();
        QCOMPARE(spinner->geometry(), parent.rect());
        // The spinner is deleted while it runs. Its end has to enable the parent again, or the
        // parent would stay locked with nothing left to unlock it.
        delete spinner;
        QVERIFY(parent.isEnabled());
    }

    void testColouredBalloonTipOnlyHidesAndShowsAgain()
    {
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        // A QPointer turns null once its object is gone, which tells a tip that only hid from one
        // that deleted itself. A tip made with colours must only hide.
        QPointer<BalloonTipInRoom> tip = new BalloonTipInRoom(
            QStringLiteral("#282828"), QStringLiteral("#B0B0B0"), QStringLiteral("#0AFFFFFF"), 16, &parent);
        tip->setFixedHeight(48);
        const QString textSheet = QStringLiteral("QLabel{color:#E2E2E2;font-size:14px;padding:15px 15px 15px 15px;}");
        tip->setTextStyleSheet(textSheet);
        tip->setText(QStringLiteral("Buy success"), Qt::PlainText, false);
        // The tip's own sheet does not replace the text's.
        tip->setStyleSheet(QStringLiteral("QWidget{background: #282828;border:none;border-radius:16px;}"));
        auto *text = tip->findChild<QLabel *>(QStringLiteral("tipTextLabel"));
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("Buy success"));
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(text->styleSheet(), textSheet);
        // The 30 is the left and right padding of 15 pixels each from the text's sheet. A narrower
        // tip would cut the text off.
        QVERIFY(tip->width() >= text->fontMetrics().horizontalAdvance(text->text()) + 30);

        int placed = 0;
        // Each call moves the tip 10 pixels further right, so the position shows which call placed
        // it: x is 10 after the first show and 20 after the second. Setting the function must not
        // run it.
        tip->setPositionFunction([&] {
            ++placed;
            tip->move(10 * placed, 20);
        });
        QCOMPARE(placed, 0);
        tip->setShowTime(80);
        tip->show();
        QCOMPARE(placed, 1);
        QCOMPARE(tip->pos(), QPoint(10, 20));
        // Uses up 50 of the 80 ms. A timer that was not started again would then hide the tip
        // about 30 ms after the second show().
        QTest::qWait(50);
        // Shown again while visible: placed anew, its time starts again (and
        // lasts, a loaded machine only lengthening it; coarse timers may fire
        // 5 % early).
        tip->show();
        QElapsedTimer shown;
        shown.start();
        QCOMPARE(placed, 2);
        QCOMPARE(tip->pos(), QPoint(20, 20));
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), KivTest::kWaitMs);
        // 76 is 80 ms less the 5 % by which a coarse timer may be early.
        QVERIFY2(shown.elapsed() >= 76, qPrintable(QString::number(shown.elapsed())));
        // Gives a deferred deletion time to happen, so that the null check after it means
        // something.
        QTest::qWait(50);
        QVERIFY(!tip.isNull());
        tip->show();
        QCOMPARE(placed, 3);
        QVERIFY(tip->isVisible());
    }

    void testBalloonTipDeletesAfterShowTime()
    {
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        // This constructor makes a tip that deletes itself after its time, so it must be on the
        // heap. A tip on the stack would be destroyed twice.
        QPointer<BalloonTipInRoom> tip = new BalloonTipInRoom(&parent);
        tip->setTopmost();
        tip->setFixedHeight(32);
        tip->setText(QStringLiteral("Nothing to clear"), Qt::PlainText, false);
        QCOMPARE(tip->text(), QStringLiteral("Nothing to clear"));
        QCOMPARE(tip->textFormat(), Qt::PlainText);
        QVERIFY(tip->width() > 0);
        tip->setShowTime(50);
        tip->show();
        QVERIFY(tip->isTopmost());
        // QRect centres on whole pixels: rows 0 to 299 give 149. The width depends on the font and
        // may be odd, so the horizontal centre is allowed one pixel either way.
        QCOMPARE(tip->geometry().center().y(), QRect(0, 0, 400, 300).center().y());
        QVERIFY(qAbs(tip->geometry().center().x() - 200) <= 1);
        // Polls with the event loop running, which both the timer and the deletion need.
        QTRY_VERIFY(tip.isNull());
    }

    void testToolButtonStates()
    {
        KivToolButton button;
        button.setShowText(QStringLiteral("Frame"), 12);
        button.setImages("a.svg", "a.svg", "b.svg", "b.svg");
        button.setFontColor(QColor("#C3C3C3"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#C3C3C3"));
        button.setImageSize(QSize(16, 16));
        button.setPaddingImageFont(6);
        button.setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(button.currentState(), KivToolButton::Normal);
        QCOMPARE(button.currentImage(), QStringLiteral("a.svg"));
        QCOMPARE(button.currentFontColor(), QColor("#C3C3C3"));
        button.setButtonHovered(true);
        QCOMPARE(button.currentState(), KivToolButton::Hover);
        // setChecked() does nothing on a button that is not checkable, so this comes first.
        button.setCheckable(true);
        button.setChecked(true);
        // Hover and checked are kept apart and combined: the earlier hover still counts here, and
        // dropping it leaves plain Checked.
        QCOMPARE(button.currentState(), KivToolButton::CheckedHover);
        button.setButtonHovered(false);
        QCOMPARE(button.currentState(), KivToolButton::Checked);
        QCOMPARE(button.currentImage(), QStringLiteral("b.svg"));
        QCOMPARE(button.currentFontColor(), QColor("#FFFFFF"));
        // The hint must exceed the 16-pixel image plus the 6-pixel gap, so the text has to be
        // counted in.
        QVERIFY(button.sizeHint().width() > 16 + 6);
    }

    void testToolButtonPaintsText()
    {
        KivToolButton button;
        button.setStyleSheet("QToolButton{background:#000000;border:none;}");
        button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button.setShowText(QStringLiteral("MMMM"), 14);
        // All four colours are white, so the state the button is in does not matter. On the black
        // background any bright pixel must come from the text.
        button.setFontColor(Qt::white, Qt::white, Qt::white, Qt::white);
        button.setFixedSize(120, 25);
        const QImage image = button.grab().toImage();
        bool foundWhite = false;
        for (int x = 0; x < image.width() && !foundWhite; ++x)
            for (int y = 0; y < image.height() && !foundWhite; ++y)
                foundWhite = image.pixelColor(x, y).lightness() > 200;
        QVERIFY(foundWhite);
    }

    void testBackgroundDecorationPaintsBorderImage()
    {
        QPixmap red(30, 30);
        red.fill(Qt::red);
        const QString path = QDir::temp().filePath(QStringLiteral("kiv_decoration_test.png"));
        QVERIFY(red.save(path));
        QWidget w;
        w.resize(60, 40);
        // The decoration is a child of the widget and is destroyed with it. With margins of 6 the
        // corners of the 30 by 30 image keep their size and the middle stretches to fill 60 by 40.
        auto *decoration = new BackgroundDecoration(&w, path, QMargins(6, 6, 6, 6));
        QCOMPARE(decoration->parent(), &w);
        QCOMPARE(decoration->margins(), QMargins(6, 6, 6, 6));
        const QImage image = w.grab().toImage();
        // This pixel lies in a corner piece and the next one in the stretched middle, so both
        // kinds have to be painted.
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(image.pixelColor(30, 20), QColor(Qt::red));
        QFile::remove(path);
    }

    void testBackgroundDecorationMissingImageWarns()
    {
        QWidget w;
        // Only the constructor runs after this, so the warning has to come from there and not from
        // a later paint.
        QTest::ignoreMessage(QtWarningMsg, "[BackgroundDecoration] image not found \":/no/such.png\"");
        BackgroundDecoration decoration(&w, QStringLiteral(":/no/such.png"), QMargins());
        QVERIFY(!BackgroundDecoration::NewRoundRectImage.isEmpty());
        QVERIFY(BackgroundDecoration::NewLightRoundRectImage != BackgroundDecoration::NewRoundRectImage);
    }
};

QTEST_MAIN(TestBasicWidgetsMisc)
#include "tst_basicwidgetsmisc.moc"
