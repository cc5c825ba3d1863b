/*
 * Drives a loading button from outside and checks its effects on the two child labels, one playing
 * a GIF and one showing text. The tests find the labels by their order among the button's
 * children, so the order in which the button creates them is part of what is tested. Each test
 * builds its own button on the stack, so no movie or text carries over. The visibility and
 * geometry tests first wait until the window is exposed, because positions are settled by the
 * layout.
 */
#include "tips/notices/KivCustomLoadingButton.h"

#include "GlobalStyle.h"
#include "MessageCapture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QTest>

namespace {

const QString kGif = QStringLiteral(":/tips_notices/loading.gif");

// Depends on findChildren listing children in creation order: index 0 is the GIF label, index 1
// the text label. value() returns null instead of asserting when the label is absent, but callers
// dereference the result unchecked.
QLabel *gifLabel(KivCustomLoadingButton &button)
{
    return button.findChildren<QLabel *>().value(0);
}

QLabel *textLabel(KivCustomLoadingButton &button)
{
    return button.findChildren<QLabel *>().value(1);
}

} // namespace

class TestKivCustomLoadingButton : public QObject
{
    Q_OBJECT

private slots:
    void testFaceIsTwoLabelsInARow()
    {
        MessageCapture capture;
        KivCustomLoadingButton button;
        QCOMPARE(button.findChildren<QLabel *>().size(), 2);
        auto *layout = qobject_cast<QHBoxLayout *>(button.layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 5);
        QCOMPARE(layout->contentsMargins(), QMargins());
        // Four items with the labels at 1 and 2 leave one further item on each side of the pair.
        QCOMPARE(layout->count(), 4);
        QCOMPARE(layout->itemAt(1)->widget(), gifLabel(button));
        QCOMPARE(layout->itemAt(2)->widget(), textLabel(button));
        QVERIFY(!gifLabel(button)->movie());
        QVERIFY(textLabel(button)->text().isEmpty());
        KIV_VERIFY_NO_PROBLEMS(capture);
    }

    void testTextLivesInTheLabelOnly()
    {
        KivCustomLoadingButton button;
        button.setCurrentText(QStringLiteral("Next"));
        QCOMPARE(textLabel(button)->text(), QStringLiteral("Next"));
        QVERIFY(button.text().isEmpty());
    }

    void testScaledSizeBeforeAnyMovieChangesNothing()
    {
        KivCustomLoadingButton button;
        // There is no movie yet to take this size, and the button does not keep it for later: the
        // movie loaded next still reports QSize(-1, -1), which is QMovie's value for no scaling.
        button.setGifScaledSize(QSize(25, 25));
        button.setCurrentGifPath(kGif);
        QMovie *movie = gifLabel(button)->movie();
        QVERIFY(movie);
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(movie->scaledSize(), QSize(-1, -1));
    }

    void testScaledSizeBelongsToTheCurrentMovie()
    {
        KivCustomLoadingButton button;
        button.setCurrentGifPath(kGif);
        button.setGifScaledSize(QSize(25, 25));
        QCOMPARE(gifLabel(button)->movie()->scaledSize(), QSize(25, 25));
        QPointer<QMovie> first = gifLabel(button)->movie();
        button.setCurrentGifPath(kGif);
        QVERIFY(gifLabel(button)->movie() != first.data());
        // No event loop runs between the swap and this check, so the old movie must be deleted
        // immediately, not through deleteLater(). The new movie starts unscaled, so callers set
        // the size again after every path change.
        QVERIFY(first.isNull()); // the replaced movie is released
        QCOMPARE(gifLabel(button)->movie()->scaledSize(), QSize(-1, -1));
    }

    void testHidingKeepsTheMovieRunning()
    {
        KivCustomLoadingButton button;
        button.setFixedSize(88, 32);
        button.setCurrentGifPath(kGif);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QMovie *movie = gifLabel(button)->movie();
        QCOMPARE(movie->frameCount(), 4);
        button.setLoadingVisible(false);
        QVERIFY(!gifLabel(button)->isVisible());
        const int hiddenAt = movie->currentFrameNumber();
        // Waits for a frame change while the label is hidden, which proves that hiding does not
        // pause the movie. The frame is then read again, and showing the label must leave it
        // there, so showing does not restart the animation.
        QTRY_VERIFY(movie->currentFrameNumber() != hiddenAt);
        const int frame = movie->currentFrameNumber();
        button.setLoadingVisible(true);
        QVERIFY(gifLabel(button)->isVisible());
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(movie->currentFrameNumber(), frame);
    }

    void testTextStaysCentredWithoutTheAnimation()
    {
        KivCustomLoadingButton button;
        button.setFixedSize(200, 32);
        button.setCurrentText(QStringLiteral("Done"));
        button.setCurrentGifPath(kGif);
        button.setGifScaledSize(QSize(25, 25));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setLoadingVisible(false);
        // One pixel of slack covers integer rounding of the two centres, as a 200 px wide
        // rectangle has its centre at 99.
        QTRY_VERIFY(qAbs(textLabel(button)->geometry().center().x() - button.rect().center().x()) <= 1);
        button.setLoadingVisible(true);
        QTRY_VERIFY(textLabel(button)->geometry().left() > gifLabel(button)->geometry().right());
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1. With a right
        // edge at 24 and text starting at 30, the gap is 30 - 24 - 1 = 5, the layout spacing.
        QCOMPARE(textLabel(button)->geometry().left() - gifLabel(button)->geometry().right() - 1, 5);
    }

    void testStyleAndFontGoToTheTextLabel()
    {
        // Both sheets registered under the name are identical, so the expected result does not
        // depend on which of the two is applied.
        GlobalStyle::getInstance()->registerStyle(QStringLiteral("QLabel_TestLoadingText"),
            QStringLiteral("QLabel{color:#ffffff;}"), QStringLiteral("QLabel{color:#ffffff;}"));
        KivCustomLoadingButton button;
        button.setTextStyle(QStringLiteral("QLabel_TestLoadingText"));
        QCOMPARE(textLabel(button)->styleSheet(), QStringLiteral("QLabel{color:#ffffff;}"));
        QVERIFY(button.styleSheet().isEmpty());
        button.setTextFontSize(21);
        QCOMPARE(textLabel(button)->font().pixelSize(), 21);
        QCOMPARE(textLabel(button)->font().weight(), int(QFont::Normal));
    }
};

QTEST_MAIN(TestKivCustomLoadingButton)
#include "tst_kivcustomloadingbutton.moc"
