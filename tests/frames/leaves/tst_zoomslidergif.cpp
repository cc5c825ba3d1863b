#include "frames/leaves/GifPlayer.h"
#include "frames/leaves/KivSlider.h"
#include "frames/leaves/ShowScaleWidget.h"

#include "MessageCapture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

class TestZoomSliderGif : public QObject
{
    Q_OBJECT

private slots:
    void scaleWidgetSetup()
    {
        ShowScaleWidget w;
        QCOMPARE(w.size(), QSize(60, 30));
        QVERIFY(w.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(w.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(w.scaleText(), QStringLiteral("100%"));
    }

    void scaleText_data()
    {
        QTest::addColumn<bool>("clamped");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("update 1.5") << true << 1.5 << "150%";
        QTest::newRow("update above max") << true << 12.0 << "1000%";
        QTest::newRow("update below min") << true << 0.01 << "5%";
        QTest::newRow("show above max") << false << 12.0 << "1200%";
        QTest::newRow("half up") << false << 0.125 << "13%";
        QTest::newRow("negative half up") << false << -0.125 << "-12%";
    }

    void scaleText()
    {
        QFETCH(bool, clamped);
        QFETCH(double, scale);
        QFETCH(QString, text);
        ShowScaleWidget w;
        if (clamped)
            w.updateScale(scale);
        else
            w.showScale(scale);
        QCOMPARE(w.scaleText(), text);
    }

    void minimumAboveMaximumWins()
    {
        ShowScaleWidget w;
        w.setMinScale(3.0);
        w.setMaxScale(2.0);
        w.updateScale(2.5);
        QCOMPARE(w.scaleText(), QStringLiteral("300%"));
        w.updateScale(0.1);
        QCOMPARE(w.scaleText(), QStringLiteral("300%"));
    }

    void scaleWidgetPaintsHalfBlackWithWhiteText()
    {
        ShowScaleWidget w;
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        w.render(&image);
        const QColor corner = image.pixelColor(5, 3);
        QVERIFY2(qAbs(corner.alpha() - 128) <= 2, qPrintable(QString::number(corner.alpha())));
        QCOMPARE(corner.red(), 0);
        bool white = false;
        for (int x = 0; x < image.width() && !white; ++x)
            for (int y = 0; y < image.height() && !white; ++y)
                white = image.pixelColor(x, y).red() > 200;
        QVERIFY(white);
    }

    void sliderReportsPressedValue_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("emitted");
        QTest::newRow("left at 50") << 0 << 50 << int(Qt::LeftButton) << 25;
        QTest::newRow("already there") << 25 << 50 << int(Qt::LeftButton) << -1;
        QTest::newRow("truncated") << 0 << 51 << int(Qt::LeftButton) << 25;
        QTest::newRow("right button") << 0 << 50 << int(Qt::RightButton) << -1;
    }

    void sliderReportsPressedValue()
    {
        QFETCH(int, position);
        QFETCH(int, x);
        QFETCH(int, button);
        QFETCH(int, emitted);
        KivSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(200, 20);
        slider.setSliderPosition(position);
        slider.setValue(position);
        QSignalSpy spy(&slider, &KivSlider::signalChangeValue);
        QMouseEvent press(
            QEvent::MouseButtonPress, QPointF(x, 10), Qt::MouseButton(button), Qt::MouseButton(button), Qt::NoModifier);
        QApplication::sendEvent(&slider, &press);
        if (emitted < 0) {
            QCOMPARE(spy.size(), 0);
        } else {
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), emitted);
        }
    }

    void sliderUsesWidthInVerticalToo()
    {
        KivSlider slider;
        slider.setOrientation(Qt::Vertical);
        slider.setRange(10, 20);
        slider.resize(40, 300);
        QSignalSpy spy(&slider, &KivSlider::signalChangeValue);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 15);
    }

    void gifShowsWhilePlaying()
    {
        QWidget stage;
        GifPlayer player(QStringLiteral(":/images/gallery/loading.gif"), &stage);
        stage.show();
        QVERIFY(player.isVisible());
        player.stopGif(); // never started: stays shown
        QVERIFY(player.isVisible());
        QVERIFY(player.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(player.hasScaledContents());
        QVERIFY(player.movie());

        player.hide();
        player.playGif();
        QVERIFY(player.isPlaying());
        QVERIFY(player.isVisible());
        QVERIFY(player.movie()->isValid());
        player.playGif();
        QVERIFY(player.isVisible());
        player.stopGif();
        QVERIFY(!player.isPlaying());
        QVERIFY(!player.isVisible());
        QCOMPARE(player.movie()->state(), QMovie::NotRunning);
    }
};

QTEST_MAIN(TestZoomSliderGif)
#include "tst_zoomslidergif.moc"
