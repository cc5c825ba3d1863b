/*
 * Renders contact avatars and a delegate-drawn list item off the widgets and compares pixels,
 * sizes and request counts with fixed expectations. The contacts under test get their picture from
 * the AvatarManager singleton, which init refills with one red picture, so red stands for online
 * and grey for offline. Because that singleton is shared, the exact request counts in the tests
 * rely on the clearing in init.
 */
#include "basic/buttons/IContactAvatar.h"
#include "basic/buttons/KivItemDelegate.h"
#include "basic/buttons/KivWidget.h"

#include "AvatarManager.h"
#include "MessageCapture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QtTest>

namespace {

constexpr quint64 kUid = 987;

QPixmap colourPicture(const QColor &colour, int side = 64)
{
    QPixmap picture(side, side);
    picture.fill(colour);
    return picture;
}

// Only compares the three channels, so black and white count as grey too. The stored red (220, 40,
// 40) does not.
bool isGrey(const QColor &c)
{
    return c.red() == c.green() && c.green() == c.blue();
}

QColor labelCentre(QLabel *label)
{
    // grab renders the label even when it was never shown. Taking the middle from the image size,
    // in device pixels, keeps the point central at any display scale.
    const QImage image = label->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Counts how often updateData runs through the virtual call of setOnline.
class CountingContact : public IContactAvatar
{
public:
    using IContactAvatar::IContactAvatar;
    // Counts first and then runs the base version, so the picture is still fetched and the
    // manager's request count can be compared with updates.
    void updateData() override
    {
        ++updates;
        IContactAvatar::updateData();
    }
    int updates = 0;
};

class PlacedContact : public KivWidget
{
public:
    PlacedContact(quint64 uid, QWidget *parent) : KivWidget(uid, true, parent)
    {
        auto *layout = new QHBoxLayout(this);
        // Adding the label to a layout installed on this widget makes the widget its parent, which
        // is what ties the label's lifetime to it.
        layout->addWidget(avatarLabel());
    }
};

} // namespace

class TestContactAvatar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and each data row, not as a test. A slot ending
    // in _data supplies the rows for the slot with the same name.
    void init();
    void uidString_data();
    void uidString();
    void labelStaysEmptyUntilAsked();
    void offlineAvatarIsGrey_data();
    void offlineAvatarIsGrey();
    void setOnlineRunsOverrideAndFetchesAgain();
    void copiesShareOneLabel();
    void placedLabelBelongsToWidget();
    void delegateDrawsNoTextAndBottomLine();
};

void TestContactAvatar::init()
{
    AvatarManager::instance()->clear();
    AvatarManager::instance()->setUserAvatar(kUid, colourPicture(QColor(220, 40, 40)));
}

void TestContactAvatar::uidString_data()
{
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << quint64(987) << QStringLiteral("987");
    QTest::newRow("zero") << quint64(0) << QStringLiteral("0");
    // This is 2^64 - 1. A conversion through a signed 64-bit type would print -1 here, while the
    // other two rows would still pass.
    QTest::newRow("largest") << std::numeric_limits<quint64>::max() << QStringLiteral("18446744073709551615");
}

void TestContactAvatar::uidString()
{
    QFETCH(quint64, uid);
    QFETCH(QString, text);
    IContactUid contact(uid);
    QCOMPARE(contact.getUid(), uid);
    QCOMPARE(contact.getUidString(), text);
}

void TestContactAvatar::labelStaysEmptyUntilAsked()
{
    IContactAvatar contact(kUid, true);
    QVERIFY(contact.avatarLabel());
    QVERIFY(contact.avatarLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(AvatarManager::instance()->userAvatarRequests(), 0);
}

void TestContactAvatar::offlineAvatarIsGrey_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

void TestContactAvatar::offlineAvatarIsGrey()
{
    QFETCH(bool, online);
    MessageCapture capture;
    // The constructor gets the opposite flag, so the state checked below has to come from the
    // setOnline call.
    IContactAvatar contact(kUid, !online);
    contact.setOnline(online);
    QLabel *label = contact.avatarLabel();
    QCOMPARE(label->size(), QSize(32, 32));
    QCOMPARE(label->minimumSize(), QSize(32, 32));
    QCOMPARE(label->maximumSize(), QSize(32, 32));
    QVERIFY(label->hasScaledContents());
    QCOMPARE(label->styleSheet(), QStringLiteral("background:transparent;"));
    const QColor centre = labelCentre(label);
    QCOMPARE(isGrey(centre), !online);
    // The exact colour is compared only for the online row; for offline the test asks for equal
    // channels and leaves the shade open.
    if (online)
        QCOMPARE(centre, QColor(220, 40, 40));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestContactAvatar::setOnlineRunsOverrideAndFetchesAgain()
{
    CountingContact contact(kUid, true);
    contact.setOnline(true);
    // Repeating the same state must still update and fetch, so three calls give three updates and
    // three requests.
    contact.setOnline(true);
    contact.setOnline(false);
    QCOMPARE(contact.updates, 3);
    QCOMPARE(AvatarManager::instance()->userAvatarRequests(), 3);
    QVERIFY(!contact.isOnline());
}

void TestContactAvatar::copiesShareOneLabel()
{
    IContactAvatar original(kUid, true);
    IContactAvatar copy(original);
    QCOMPARE(copy.avatarLabel(), original.avatarLabel());
    QCOMPARE(copy.getUid(), kUid);
    // Changes the copy but samples the original's label, which turns grey because both return the
    // same QLabel.
    copy.setOnline(false);
    QVERIFY(isGrey(labelCentre(original.avatarLabel())));
    // Starts with a different uid, so the assignment has to replace the label pointer already
    // held.
    IContactAvatar assigned(1, true);
    assigned = original;
    QCOMPARE(assigned.avatarLabel(), original.avatarLabel());
}

void TestContactAvatar::placedLabelBelongsToWidget()
{
    // QPointer becomes null when its QLabel is destroyed. Leaving the inner block destroys host,
    // then its child contact, and with that the label.
    QPointer<QLabel> label;
    {
        QWidget host;
        auto *contact = new PlacedContact(kUid, &host);
        label = contact->avatarLabel();
        QCOMPARE(label->parentWidget(), contact);
        // The implicit conversion compiles only while PlacedContact derives publicly from
        // IContactUid.
        IContactUid *asUid = contact;
        QCOMPARE(asUid->getUidString(), QStringLiteral("987"));
    }
    QVERIFY(label.isNull());
}

void TestContactAvatar::delegateDrawsNoTextAndBottomLine()
{
    MessageCapture capture;
    QListWidget list;
    list.setFrameShape(QFrame::NoFrame);
    list.setFocusPolicy(Qt::NoFocus);
    QPalette palette = list.palette();
    // Fixed white and black keep the lightness limit of 200 below independent of the system theme.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    list.setPalette(palette);
    auto *delegate = new KivItemDelegate(&list);
    list.setItemDelegate(delegate);
    QPixmap icon = colourPicture(QColor(0, 0, 255), 16);
    // The long text would reach far to the right of the icon if the delegate painted it, so the
    // pixel scan could not miss it.
    auto *item = new QListWidgetItem(QIcon(icon), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), &list);
    item->setSizeHint(QSize(200, 30));
    list.resize(220, 100);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(delegate->displayText(QStringLiteral("abc"), QLocale()), QString());

    const QRect rect = list.visualItemRect(item);
    const QImage image = list.viewport()->grab().toImage();
    const qreal dpr = image.devicePixelRatioF();
    // Turns logical coordinates into device pixels: at a ratio of 2, x = 10 reads column 20.
    auto at = [&](int x, int y) { return image.pixelColor(qRound(x * dpr), qRound(y * dpr)); };
    // The gray line sits one row above the item's last row.
    QCOMPARE(at(rect.center().x() + 60, rect.bottom() - 1), QColor(Qt::gray));
    QVERIFY(at(rect.center().x() + 60, rect.bottom() - 3) != QColor(Qt::gray));
    // The icon is drawn, no text pixel is dark anywhere right of it.
    bool sawIcon = false;
    for (int x = rect.left(); x < rect.left() + 40; ++x)
        sawIcon = sawIcon || at(x, rect.center().y()) == QColor(0, 0, 255);
    QVERIFY(sawIcon);
    for (int x = rect.left() + 40; x < rect.right(); ++x) {
        // Stops short of the gray line, which is itself darker than the limit. With top 0 and
        // bottom 29, rows 0 to 26 are scanned and the line is at 28.
        for (int y = rect.top(); y < rect.bottom() - 2; ++y)
            QVERIFY2(at(x, y).lightness() > 200, qPrintable(QStringLiteral("dark pixel at %1,%2").arg(x).arg(y)));
    }
    KIV_VERIFY_NO_PROBLEMS(capture);
}

QTEST_MAIN(TestContactAvatar)
#include "tst_contactavatar.moc"
