/*
 * Checks the light and dark pages that greet the user by name, show the avatar as a circle and
 * offer a start button. The avatar drawing is tested directly and again through the pages, and the
 * other tests cover texts, sizes, signals and closing. Labels have no accessors, so the helpers
 * find them by size or by the start of their text. The texts come from a translation installed
 * once before the first test, while the message capture is renewed for each test and checked in
 * cleanup().
 */
#include "GuidanceTestSupport.h"

#include "account/NewUserGuidance/JourneyLearningWidget.h"
#include "basic/TrId.h"

#include "MessageCapture.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace GuidanceTest;

namespace {

// Blue left quarter, green middle half, red right quarter.
QPixmap stripedAvatar()
{
    // Twice as wide as high, so a square cut from the middle keeps exactly the green half. The
    // three fills cover the whole pixmap, whose content is undefined until it is painted.
    QPixmap avatar(200, 100);
    QPainter painter(&avatar);
    painter.fillRect(0, 0, 50, 100, Qt::blue);
    painter.fillRect(50, 0, 100, 100, Qt::green);
    painter.fillRect(150, 0, 50, 100, Qt::red);
    return avatar;
}

// Relies on the avatar being the only label of 80 by 80 logical pixels, a size that does not grow
// with the screen. Returns null if there is none.
QLabel *avatarLabel(QWidget *page)
{
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->size() == QSize(80, 80))
            return label;
    }
    return nullptr;
}

// Compares only the start of the text, so the greeting can be found whatever name follows. The
// first match wins, and null means no match.
QLabel *labelWithText(QWidget *page, const QString &start)
{
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text().startsWith(start))
            return label;
    }
    return nullptr;
}

} // namespace

class TestJourneyLearning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_capture = std::make_unique<MessageCapture>(); }
    void cleanup();

    void circleShowsTheMiddleOfTheAvatar();
    void nullAvatarStaysTransparent();
    void avatarFollowsTheDevicePixelRatio_data();
    void avatarFollowsTheDevicePixelRatio();
    void longNameIsElidedInsideTheGreeting();
    void textsOfBothLooks();
    void startButtonEmitsPerClick_data();
    void startButtonEmitsPerClick();
    void lightFrameHidesTitleAndClose();
    void darkPageSizesAt2560();
    void darkCloseButtonEmitsAndClosingDeletes();

private:
    // The application keeps only a pointer to the translator, so it must live as long as the tests
    // run.
    QTranslator m_texts;
    std::unique_ptr<MessageCapture> m_capture;
};

void TestJourneyLearning::initTestCase()
{
    // The greeting is compared with literal English text such as "Welcome, Ann!", so this
    // translation must be in place before a page is built.
    QVERIFY(m_texts.load(QStringLiteral(":/kivtest/i18n/kivtest_a.qm")));
    QCoreApplication::installTranslator(&m_texts);
}

void TestJourneyLearning::cleanup()
{
    QStringList problems = m_capture->problems();
    // The list of problems was copied out above, so the capture can end before the check that may
    // leave the function.
    m_capture.reset();
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestJourneyLearning::circleShowsTheMiddleOfTheAvatar()
{
    // The 200 by 100 avatar fills the circle by its height: scaled to 160 by 80, then cut to the
    // middle 80, which is source columns 50 to 150.
    const QPixmap circle = Guidance::circularAvatar(stripedAvatar(), 80, 1.0);
    QCOMPARE(circle.size(), QSize(80, 80));
    const QImage image = circle.toImage();
    QCOMPARE(image.pixelColor(40, 40), QColor(Qt::green));
    // The quarters left and right were cut off.
    QCOMPARE(image.pixelColor(2, 40), QColor(Qt::green));
    // Had the whole width been squeezed into 80 pixels, this point would come from about column
    // 193 and be red.
    QCOMPARE(image.pixelColor(77, 40), QColor(Qt::green));
    // The corners lie about 54 pixels from the centre, outside the radius of 40, so they must be
    // fully transparent.
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
    QCOMPARE(image.pixelColor(78, 78).alpha(), 0);
}

void TestJourneyLearning::nullAvatarStaysTransparent()
{
    // A missing avatar must still give a pixmap of full size, only without colour, so the page
    // needs no special case.
    const QImage image = Guidance::circularAvatar(QPixmap(), 80, 1.0).toImage();
    QCOMPARE(image.size(), QSize(80, 80));
    QCOMPARE(image.pixelColor(40, 40).alpha(), 0);
    JourneyLearningWidget page(QStringLiteral("Ann"), QPixmap());
    QVERIFY(!avatarLabel(&page)->pixmap(Qt::ReturnByValue).isNull());
}

void TestJourneyLearning::avatarFollowsTheDevicePixelRatio_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestJourneyLearning::avatarFollowsTheDevicePixelRatio()
{
    QFETCH(bool, dark);
    // QT_SCALE_FACTOR=1.5 in the second run.
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? 1.5 : 1.0;
    std::unique_ptr<QWidget> page;
    if (dark)
        page.reset(new JourneyLearningWidgetX(QStringLiteral("Ann"), stripedAvatar()));
    else
        page.reset(new JourneyLearningWidget(QStringLiteral("Ann"), stripedAvatar()));
    QCOMPARE(page->devicePixelRatioF(), expected);
    QLabel *label = avatarLabel(page.get());
    QVERIFY(label);
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    QCOMPARE(pixmap.devicePixelRatio(), expected);
    // The pixmap size is in device pixels while the label stays at 80 logical ones. At a ratio of
    // 1.5 that makes 120 by 120.
    QCOMPARE(pixmap.size(), QSize(qRound(80 * expected), qRound(80 * expected)));
    QCOMPARE(pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2), QColor(Qt::green));
}

void TestJourneyLearning::longNameIsElidedInsideTheGreeting()
{
    // 240 characters, far too long for a line of 490 pixels.
    const QString name = QStringLiteral("Bartholomew ").repeated(20);
    JourneyLearningWidget page(name, QPixmap());
    QLabel *greeting = labelWithText(&page, QStringLiteral("Welcome, "));
    QVERIFY(greeting);
    // The closing "!" survives because the name alone is shortened before it goes into the
    // greeting. Shortening the finished sentence would cut it off.
    QVERIFY(greeting->text().endsWith(QString(QChar(0x2026)) + QStringLiteral("!")));
    const QString elided = greeting->fontMetrics().elidedText(name, Qt::ElideRight, 490);
    QCOMPARE(greeting->text(), QStringLiteral("Welcome, %1!").arg(elided));
    QCOMPARE(greeting->size(), QSize(490, 28));
    QVERIFY(!greeting->wordWrap());
    // The dark page becomes a child of the light one, which deletes it. It is created only now,
    // since the search in the light page above would otherwise include its labels.
    QLabel *shortGreeting
        = labelWithText(new JourneyLearningWidgetX(QStringLiteral("Ann"), QPixmap(), &page), QStringLiteral("Welcome"));
    QCOMPARE(shortGreeting->text(), QStringLiteral("Welcome, Ann!"));
    QVERIFY(shortGreeting->wordWrap());
}

void TestJourneyLearning::textsOfBothLooks()
{
    JourneyLearningWidget light(QStringLiteral("Ann"), QPixmap());
    JourneyLearningWidgetX dark(QStringLiteral("Ann"), QPixmap());
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget *page : { static_cast<QWidget *>(&light), static_cast<QWidget *>(&dark) }) {
        QVERIFY(labelWithText(page, trId("ID_ExclusiveLearningSpaceIsReady")));
        QVERIFY(labelWithText(page, trId("ID_ExploreKnowledgeOcean")));
        QVERIFY(labelWithText(page, trId("ID_GoodEducationHappensHere")));
        QPushButton *start = page->findChild<QPushButton *>(QStringLiteral("btnComplete"));
        QCOMPARE(start->text(), trId("ID_StartLearningJourney"));
        QCOMPARE(start->size(), QSize(302, 52));
    }
    // Collects over all labels, so one label with both the right size and the right picture is
    // enough.
    bool lightPicture = false;
    for (QLabel *label : light.findChildren<QLabel *>())
        lightPicture |= label->size() == QSize(550, 140)
            && label->styleSheet().contains(QLatin1String(":/images/NewUserGuidance/journey_learning_icon.png"));
    QVERIFY(lightPicture);
}

void TestJourneyLearning::startButtonEmitsPerClick_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestJourneyLearning::startButtonEmitsPerClick()
{
    QFETCH(bool, dark);
    std::unique_ptr<QWidget> page;
    if (dark)
        page.reset(new JourneyLearningWidgetX(QStringLiteral("Ann"), QPixmap()));
    else
        page.reset(new JourneyLearningWidget(QStringLiteral("Ann"), QPixmap()));
    page->show();
    // The pointer is a plain QWidget, which has no sigClose member, so the signal is looked up by
    // name at run time.
    QSignalSpy closed(page.get(), SIGNAL(sigClose()));
    QPushButton *start = page->findChild<QPushButton *>(QStringLiteral("btnComplete"));
    // A real mouse event is sent, so the page has to be shown first.
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(closed.count(), 2);
    // The button only reports the click and leaves closing to the receiver. The second click must
    // therefore count as well.
    QVERIFY(page->isVisible());
}

void TestJourneyLearning::lightFrameHidesTitleAndClose()
{
    JourneyLearningWidget page(QStringLiteral("Ann"), QPixmap());
    // Children of an unshown page are never visible, so the two checks below would pass without
    // proof if the page were not shown.
    page.show();
    QCOMPARE(page.size(), QSize(570, 636));
    QVERIFY(!page.getCloseBtn()->isVisible());
    QVERIFY(!page.titleLabel()->isVisible());
    QCOMPARE(page.getCloseBtn()->size(), QSize(24, 24));
    QSignalSpy closed(&page, &JourneyLearningWidget::sigClose);
    // click() works on a hidden button too. The count of 0 shows that this button is not tied to
    // the signal on this page.
    page.getCloseBtn()->click();
    QCOMPARE(closed.count(), 0);
}

void TestJourneyLearning::darkPageSizesAt2560()
{
    ScreenWidth screen(2560);
    JourneyLearningWidgetX page(QStringLiteral("Ann"), QPixmap());
    QCOMPARE(page.size(), QSize(1280, 864));
    bool picture = false;
    for (QLabel *label : page.findChildren<QLabel *>())
        picture |= label->size() == QSize(710, 140);
    QVERIFY(picture);
    // Only the page grows with the screen. Scaled by 4/3, the button would be 402 by 69 and the
    // avatar 106 wide.
    QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("btnComplete"))->size(), QSize(302, 52));
    QCOMPARE(avatarLabel(&page)->size(), QSize(80, 80));
}

void TestJourneyLearning::darkCloseButtonEmitsAndClosingDeletes()
{
    QPointer<JourneyLearningWidgetX> page = new JourneyLearningWidgetX(QStringLiteral("Ann"), QPixmap());
    page->show();
    QSignalSpy closed(page.data(), &JourneyLearningWidgetX::sigClose);
    const QList<QPushButton *> buttons = topButtons(page);
    // The close button comes first and the start button second, so the click below depends on this
    // order.
    QCOMPARE(buttons.size(), 2);
    buttons.first()->click();
    QCOMPARE(closed.count(), 1);
    page->close();
    // The deletion is deferred, so the event loop must run before the pointer turns null.
    QTRY_VERIFY(page.isNull());
}

QTEST_MAIN(TestJourneyLearning)
#include "tst_journeylearning.moc"
