/*
 * Builds the title bar widgets on their own, with no dialog around them, and checks their layout,
 * their element operations and the signal they send. Child widgets are reached by object name, so
 * renaming an element inside a bar breaks the lookups here. Clicks go to the real buttons and are
 * read back through signalBtnClicked, which carries the button and a QVariant. A slot ending in
 * _data fills the table for the slot of the same name, which then runs once per row. Each test
 * creates its own bar, so no state passes from one to the next.
 */
#include "frames/ICustomedTitleBar.h"
#include "frames/MinMaxCloseTitleBarView.h"
#include "frames/PublicClassTitleBarView.h"
#include "frames/TitleBarView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Btn = ICustomedTitleBar::EnBtn;
// The test tables keep each cell in a QVariant, which accepts the vector only after this
// declaration. It has to stand at global scope and before the first use of the type in a table.
Q_DECLARE_METATYPE(std::vector<ICustomedTitleBar::EnBtn>)

namespace {

// Searches all levels below the bar and gives null when no button has that name, which
// testTitleBarViewTextOnly relies on.
QPushButton *button(const QWidget &bar, const char *name)
{
    return bar.findChild<QPushButton *>(QLatin1String(name));
}

QLabel *label(const QWidget &bar, const char *name)
{
    return bar.findChild<QLabel *>(QLatin1String(name));
}

// The row layout: the horizontal layout of the row widget of the bar.
QHBoxLayout *rowLayoutOf(const QWidget &bar, const char *element)
{
    // Goes from the element up to the widget that holds it, because the row has its own widget and
    // layout inside the bar. The result is null if the element does not exist or if its parent is
    // not laid out horizontally.
    QWidget *w = bar.findChild<QWidget *>(QLatin1String(element));
    return w ? qobject_cast<QHBoxLayout *>(w->parentWidget()->layout()) : nullptr;
}

// Receives the click signal through the event queue, as another thread would.
class QueuedReceiver : public QObject {
    Q_OBJECT
public:
    // One entry for each delivered signal, in order of arrival.
    QList<QPair<Btn, QVariant>> received;
public slots:
    void onClicked(ICustomedTitleBar::EnBtn btn, const QVariant &v) { received.append({ btn, v }); }
};

} // namespace

class TestCustomedTitleBar : public QObject {
    Q_OBJECT

private slots:
    void testUseButtonsLabels_data()
    {
        QTest::addColumn<std::vector<Btn>>("btns");
        QTest::addColumn<int>("mask");
        QTest::newRow("empty") << std::vector<Btn> {} << 0;
        QTest::newRow("text") << std::vector<Btn> { ICustomedTitleBar::BtnText } << 0x400;
        // The bits are 0x1 for close, 0x2 for max and 0x4 for min, which together give 0x7.
        QTest::newRow("close max min") << std::vector<Btn> { ICustomedTitleBar::BtnClose, ICustomedTitleBar::BtnMax,
            ICustomedTitleBar::BtnMin } << 0x7;
        // Bits are combined, not added: icon twice stays 0x200, while a sum would give 0x400, the
        // bit of the text.
        QTest::newRow("repeated") << std::vector<Btn> { ICustomedTitleBar::BtnIcon, ICustomedTitleBar::BtnIcon }
                                  << 0x200;
        // 0x200 for the icon, 0x400 for the text and 0x1 for close make 0x601.
        QTest::newRow("icon text close") << std::vector<Btn> { ICustomedTitleBar::BtnIcon, ICustomedTitleBar::BtnText,
            ICustomedTitleBar::BtnClose } << 0x601;
    }
    void testUseButtonsLabels()
    {
        QFETCH(std::vector<Btn>, btns);
        QFETCH(int, mask);
        QCOMPARE(ICustomedTitleBar::useButtonsLabels(btns), mask);
    }

    void testIsUseBtn_data()
    {
        QTest::addColumn<Btn>("btn");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("used");
        QTest::newRow("text in default mask") << ICustomedTitleBar::BtnText << 0xfffff << true;
        // 0x3ff ends at bit 9, just below the text bit 0x400.
        QTest::newRow("text beyond lowest ten bits") << ICustomedTitleBar::BtnText << 0x3ff << false;
        QTest::newRow("close in 1") << ICustomedTitleBar::BtnClose << 0x1 << true;
        QTest::newRow("close in 0") << ICustomedTitleBar::BtnClose << 0 << false;
        QTest::newRow("icon in 0x200") << ICustomedTitleBar::BtnIcon << 0x200 << true;
        // 0x3 holds only the close and max bits; min is 0x4.
        QTest::newRow("min not in 0x3") << ICustomedTitleBar::BtnMin << 0x3 << false;
        // -1 has every bit set, the sign bit included, so a negative mask must still count as
        // using the button.
        QTest::newRow("max in all bits") << ICustomedTitleBar::BtnMax << -1 << true;
    }
    void testIsUseBtn()
    {
        QFETCH(Btn, btn);
        QFETCH(int, mask);
        QFETCH(bool, used);
        QCOMPARE(ICustomedTitleBar::isUseBtn(btn, mask), used);
    }

    void testMetaTypeAndQueuedSignal()
    {
        TitleBarView bar;
        // A queued connection copies the arguments into an event and can do so only for types
        // known to the meta-type system. The name is looked up with its class prefix, as it is
        // spelled in the signal.
        QCOMPARE(QMetaType::type("ICustomedTitleBar::EnBtn"), qMetaTypeId<ICustomedTitleBar::EnBtn>());
        QueuedReceiver receiver;
        connect(
            &bar, &ICustomedTitleBar::signalBtnClicked, &receiver, &QueuedReceiver::onClicked, Qt::QueuedConnection);
        bar.show();
        QTest::mouseClick(button(bar, "closeBtn"), Qt::LeftButton);
        // The click only posts the call. The list stays empty until the event loop runs, which the
        // retrying comparison below takes care of.
        QVERIFY(receiver.received.isEmpty());
        QTRY_COMPARE(receiver.received.size(), 1);
        QCOMPARE(receiver.received.at(0).first, ICustomedTitleBar::BtnClose);
        QCOMPARE(receiver.received.at(0).second.userType(), int(QMetaType::Int));
        QCOMPARE(receiver.received.at(0).second.toInt(), 0);
        const QVariant element = QVariant::fromValue(ICustomedTitleBar::BtnMax);
        QCOMPARE(element.value<ICustomedTitleBar::EnBtn>(), ICustomedTitleBar::BtnMax);
    }

    void testBaseSetVisibilityDoesNothing()
    {
        ICustomedTitleBar bar;
        // The child is created before the bar is shown, so show() makes it visible too. A child
        // added to a visible parent would stay hidden until shown itself.
        auto *child = new QLabel(&bar);
        bar.show();
        bar.setVisibility(ICustomedTitleBar::BtnText, false);
        QVERIFY(child->isVisible());
    }

    // Every close button reports one BtnClose with an int 0.
    void testCloseClick_data()
    {
        // A table cell must be copyable, which a widget is not, so the row carries a number and
        // the test creates the matching class.
        QTest::addColumn<int>("kind");
        QTest::newRow("TitleBarView") << 0;
        QTest::newRow("PublicClassTitleBarView") << 1;
        QTest::newRow("MinMaxCloseTitleBarView") << 2;
    }
    void testCloseClick()
    {
        QFETCH(int, kind);
        // A failed QCOMPARE returns from the test at once, so the bar is held by a smart pointer
        // that frees it on each way out.
        std::unique_ptr<ICustomedTitleBar> bar;
        if (kind == 0)
            bar.reset(new TitleBarView);
        else if (kind == 1)
            bar.reset(new PublicClassTitleBarView);
        else
            bar.reset(new MinMaxCloseTitleBarView);
        QSignalSpy clicked(bar.get(), &ICustomedTitleBar::signalBtnClicked);
        bar->resize(400, bar->height());
        bar->show();
        QTest::mouseClick(button(*bar, "closeBtn"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<ICustomedTitleBar::EnBtn>(), ICustomedTitleBar::BtnClose);
        // The payload is itself a QVariant, and its own type is checked because toInt() alone
        // would also accept a string "0".
        QCOMPARE(clicked.at(0).at(1).value<QVariant>().userType(), int(QMetaType::Int));
        QCOMPARE(clicked.at(0).at(1).value<QVariant>().toInt(), 0);
        // The bar reports the click and stays open; closing is left to whoever receives the
        // signal.
        QVERIFY(bar->isVisible());
    }

    void testTitleBarViewDefault()
    {
        TitleBarView bar;
        bar.setTitleText(QStringLiteral("Title"));
        QCOMPARE(bar.height(), 56);
        // A QWidget subclass without paint code of its own draws a style sheet background only
        // with this attribute.
        QVERIFY(bar.testAttribute(Qt::WA_StyledBackground));
        QLabel *icon = label(bar, "labelIcon");
        QLabel *text = label(bar, "labelText");
        QPushButton *close = button(bar, "closeBtn");
        QVERIFY(icon && text && close);
        QCOMPARE(text->text(), QStringLiteral("Title"));
        QCOMPARE(icon->size(), QSize(24, 24));
        QCOMPARE(close->size(), QSize(24, 24));
        QCOMPARE(close->cursor().shape(), Qt::PointingHandCursor);
        // The expanding text takes the spare width and so pushes the close button to the right
        // margin, which is measured once the bar is shown.
        QCOMPARE(text->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(label(bar, "bottomLine")->height(), 1);

        QHBoxLayout *row = rowLayoutOf(bar, "labelText");
        QCOMPARE(row->spacing(), 8);
        QCOMPARE(row->contentsMargins(), QMargins(24, 0, 24, 0));
        QCOMPARE(row->count(), 3);
        QCOMPARE(row->itemAt(0)->widget(), icon);
        QCOMPARE(row->itemAt(1)->widget(), text);
        QCOMPARE(row->itemAt(2)->widget(), close);

        bar.resize(400, 56);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The mapped point lies just past the right edge of the button. In a bar 400 wide with a
        // right margin of 24 that is x = 376, so the button covers 352 to 375.
        QCOMPARE(close->mapTo(&bar, QPoint(close->width(), 0)).x(), 400 - 24);
        // QRect::bottom() is the last row inside the rectangle, hence 55 for a bar 56 high.
        QCOMPARE(label(bar, "bottomLine")->geometry().bottom(), 55);

        bar.setMargins(10, 2, 12, 3);
        QCOMPARE(row->contentsMargins(), QMargins(10, 2, 12, 3));
    }

    void testTitleBarViewTextOnly()
    {
        TitleBarView bar(nullptr, 24, 24, ICustomedTitleBar::useButtonsLabels({ ICustomedTitleBar::BtnText }));
        QVERIFY(!label(bar, "labelIcon"));
        QVERIFY(!button(bar, "closeBtn"));
        QVERIFY(label(bar, "labelText"));
        QVERIFY(label(bar, "bottomLine"));
        // The two labels are the text and the bottom line, which is a label as well and exists
        // although the mask does not name it.
        QCOMPARE(bar.findChildren<QLabel *>().size(), 2);
        // Operations on missing elements change nothing.
        bar.show();
        bar.setVisibility(ICustomedTitleBar::BtnClose, false);
        bar.setCursor(ICustomedTitleBar::BtnIcon, QCursor(Qt::WaitCursor));
        bar.setSize(ICustomedTitleBar::BtnIcon, 30, 30);
        bar.setVisibility(ICustomedTitleBar::BtnMin, false);
        // The row widget, the text and the bottom line make three, so none of the calls above
        // created an element.
        QCOMPARE(bar.findChildren<QWidget *>().size(), 3);
        QVERIFY(label(bar, "labelText")->isVisible());
    }

    void testTitleBarViewWithoutText()
    {
        TitleBarView bar(nullptr, 24, 24,
            ICustomedTitleBar::useButtonsLabels({ ICustomedTitleBar::BtnIcon, ICustomedTitleBar::BtnClose }));
        bar.setTitleText(QStringLiteral("ignored"));
        QVERIFY(!label(bar, "labelText"));
        // No stretch: the close button sits next to the icon.
        QHBoxLayout *row = rowLayoutOf(bar, "labelIcon");
        QCOMPARE(row->count(), 2);
        QCOMPARE(row->itemAt(1)->widget(), button(bar, "closeBtn"));
    }

    void testTitleBarViewElementOperations()
    {
        TitleBarView bar;
        QPushButton *close = button(bar, "closeBtn");
        // -1 keeps that dimension: the width stays 24 and the height becomes 30. Minimum and
        // maximum change together, so the button has a fixed size.
        bar.setSize(ICustomedTitleBar::BtnClose, -1, 30);
        QCOMPARE(close->minimumSize(), QSize(24, 30));
        QCOMPARE(close->maximumSize(), QSize(24, 30));
        bar.setSize(ICustomedTitleBar::BtnIcon, 32, -1);
        QCOMPARE(label(bar, "labelIcon")->maximumSize(), QSize(32, 24));

        bar.setCursor(ICustomedTitleBar::BtnText, QCursor(Qt::IBeamCursor));
        QCOMPARE(label(bar, "labelText")->cursor().shape(), Qt::IBeamCursor);
        // Without a button argument the cursor belongs to the bar itself, not to one of its
        // elements.
        bar.setCursor(Qt::WaitCursor);
        QCOMPARE(bar.cursor().shape(), Qt::WaitCursor);

        // isVisible() is false for each child of a hidden window, so without show() the check for
        // the hidden button would pass for the wrong reason.
        bar.show();
        bar.setVisibility(ICustomedTitleBar::BtnClose, false);
        QVERIFY(!close->isVisible());
        bar.setVisibility(ICustomedTitleBar::BtnClose, true);
        QVERIFY(close->isVisible());
    }

    void testPublicClassTitleBarView_data()
    {
        QTest::addColumn<bool>("withExtra");
        QTest::newRow("without extra") << false;
        QTest::newRow("with extra") << true;
    }
    void testPublicClassTitleBarView()
    {
        QFETCH(bool, withExtra);
        // Created without a parent; adding it to the row gives it one, and it is then destroyed
        // with the bar.
        QLabel *extra = withExtra ? new QLabel(QStringLiteral("extra")) : nullptr;
        PublicClassTitleBarView bar(nullptr, 24, 24, extra);
        bar.setTitleText(QStringLiteral("Class"));
        QCOMPARE(bar.height(), 156);
        QCOMPARE(label(bar, "labelText")->text(), QStringLiteral("Class"));
        QCOMPARE(label(bar, "bottomLine")->height(), 1);
        QHBoxLayout *row = rowLayoutOf(bar, "labelText");
        // The extra widget brings three more items: a spacer 10 wide, the widget itself and a
        // second spacer, at indexes 1 to 3.
        QCOMPARE(row->count(), withExtra ? 5 : 2);
        if (withExtra) {
            QCOMPARE(row->itemAt(1)->spacerItem()->sizeHint().width(), 10);
            QCOMPARE(row->itemAt(2)->widget(), extra);
            QVERIFY(row->itemAt(3)->spacerItem());
        }
        bar.resize(400, 156);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QPushButton *close = button(bar, "closeBtn");
        QCOMPARE(close->size(), QSize(24, 24));
        QCOMPARE(close->mapTo(&bar, QPoint(close->width(), 0)).x(), 400 - 24);

        // Unlike TitleBarView, this bar leaves its close button visible when asked to hide it.
        bar.setVisibility(ICustomedTitleBar::BtnClose, false);
        QVERIFY(close->isVisible());
        bar.setMargins(4, 0, 6, 0);
        QCOMPARE(row->contentsMargins(), QMargins(4, 0, 6, 0));
    }

    void testMinMaxCloseTitleBarView()
    {
        // Buttons of 30 by 20, a spacing of 6, then the left, top, right and bottom margins.
        MinMaxCloseTitleBarView bar(nullptr, 30, 20, 6, 10, 2, 12, 4);
        QCOMPARE(bar.getMinBtn()->objectName(), QStringLiteral("minBtn"));
        QCOMPARE(bar.getMaxBtn()->objectName(), QStringLiteral("maxBtn"));
        QCOMPARE(bar.getCloseBtn()->objectName(), QStringLiteral("closeBtn"));
        QCOMPARE(bar.getMinBtn()->size(), QSize(30, 20));
        QVERIFY(bar.getCloseBtn()->text().isEmpty());
        auto *layout = qobject_cast<QHBoxLayout *>(bar.layout());
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->contentsMargins(), QMargins(10, 2, 12, 4));
        // A spacer in front keeps the three buttons at the right end.
        QCOMPARE(layout->count(), 4);
        QVERIFY(layout->itemAt(0)->spacerItem());

        QSignalSpy clicked(&bar, &ICustomedTitleBar::signalBtnClicked);
        bar.resize(300, 30);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // right() is the last column inside the button: 300 less the margin of 12 and less 1 gives
        // 287. The buttons sit directly in the layout of the bar, so no mapping is needed.
        QCOMPARE(bar.getCloseBtn()->geometry().right(), 300 - 12 - 1);
        QTest::mouseClick(bar.getMinBtn(), Qt::LeftButton);
        QTest::mouseClick(bar.getMaxBtn(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).value<ICustomedTitleBar::EnBtn>(), ICustomedTitleBar::BtnMin);
        QCOMPARE(clicked.at(1).at(0).value<ICustomedTitleBar::EnBtn>(), ICustomedTitleBar::BtnMax);
        QCOMPARE(clicked.at(1).at(1).value<QVariant>().toInt(), 0);

        // The bar hides nothing itself; the host hides the buttons directly.
        bar.setVisibility(ICustomedTitleBar::BtnMin, false);
        QVERIFY(bar.getMinBtn()->isVisible());
        QVERIFY(bar.isVisible());
    }
};

// Creates the QApplication and runs the slots. The moc output is included after it because classes
// with Q_OBJECT are defined in a source file here.
QTEST_MAIN(TestCustomedTitleBar)
#include "tst_customedtitlebar.moc"
