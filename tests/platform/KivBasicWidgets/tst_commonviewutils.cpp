/*
 * Checks helpers that create a layout or a child widget with its name, size, margins and text in
 * one call. They share two rules: four margins run left, top, right, bottom, and a width or height
 * of 0 leaves that direction free. Widgets made by the helpers belong to the parent they are
 * given, so the cases delete none of them. Other helpers change a widget that already exists, and
 * two of them are also tried with null, which must only warn.
 */
#include "CommonViewUtils.h"
#include "KivListView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextBrowser>

class TestCommonViewUtils : public QObject
{
    Q_OBJECT

private slots:
    void testBoxLayouts_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }
    void testBoxLayouts()
    {
        QFETCH(bool, vertical);
        QWidget parent;
        // The two results have different types, so one is cast to the common base and the other
        // then converts by itself.
        QBoxLayout *layout = vertical
            ? static_cast<QBoxLayout *>(CommonViewUtils::createVLayoutFunc(&parent, 3, 1, 2, 4, 5))
            : CommonViewUtils::createHLayoutFunc(&parent, 3, 1, 2, 4, 5);
        QVERIFY(layout);
        QCOMPARE(parent.layout(), layout);
        QCOMPARE(layout->direction(), vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        QCOMPARE(layout->spacing(), 3);
        // All five numbers differ, so a swapped pair would show: 3 is the spacing, then come left
        // 1, top 2, right 4 and bottom 5.
        QCOMPARE(layout->contentsMargins(), QMargins(1, 2, 4, 5));
    }

    void testLayoutWithoutParent()
    {
        // With no parent to own the layout, the scoped pointer has to delete it.
        QScopedPointer<QHBoxLayout> layout(CommonViewUtils::createHLayoutFunc(nullptr, 0, 0, 0, 0, 0));
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins());
        // A box layout whose spacing was never set asks the style for it, so 0 must be set
        // explicitly and not treated as "nothing given".
        QCOMPARE(layout->spacing(), 0);
    }

    void testFixedSizesOnlyWhereNonZero_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("free") << 0 << 0;
        QTest::newRow("width") << 30 << 0;
        QTest::newRow("height") << 0 << 20;
        QTest::newRow("both") << 44 << 44;
    }
    void testFixedSizesOnlyWhereNonZero()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget parent;
        // One widget from each helper, held by the common base so that the same checks run on all
        // of them.
        const QList<QWidget *> made {
            CommonViewUtils::createLabelFunc(&parent, "lbl", width, height, false, QString()),
            CommonViewUtils::createWidgetFunc(&parent, "box", width, height, 1, 2, 3, 4),
            CommonViewUtils::createButtonFunc(&parent, "btn", width, height, 0, 0, 0, 0, QString(), QString(), false),
            CommonViewUtils::createTextBrowserFunc(&parent, "txt", width, height, -1, -1, -1, -1, -1),
        };
        for (QWidget *w : made) {
            QCOMPARE(w->parentWidget(), &parent);
            // A fixed size in Qt is a minimum equal to the maximum. An untouched widget has 0 and
            // a very large number there, so equality shows whether the helper fixed it. Each
            // direction is judged alone: the row with 30 and 0 must fix the width and leave the
            // height free.
            const bool fixedW = w->minimumWidth() == w->maximumWidth();
            const bool fixedH = w->minimumHeight() == w->maximumHeight();
            QCOMPARE(fixedW, width != 0);
            QCOMPARE(fixedH, height != 0);
            // A free direction has no promised size, so only a fixed one is compared.
            if (width)
                QCOMPARE(w->width(), width);
            if (height)
                QCOMPARE(w->height(), height);
        }
    }

    void testNamesTextsAndMargins()
    {
        QWidget parent;
        QLabel *label = CommonViewUtils::createLabelFunc(&parent, "txtLabel", 0, 0, true, "hello");
        QCOMPARE(label->objectName(), QStringLiteral("txtLabel"));
        QCOMPARE(label->text(), QStringLiteral("hello"));
        QVERIFY(label->wordWrap());
        // With the flag off, wrapping must stay off.
        QVERIFY(!CommonViewUtils::createLabelFunc(&parent, "x", 0, 0, false, "")->wordWrap());

        QWidget *box = CommonViewUtils::createWidgetFunc(&parent, "centerRoot", 0, 0, 20, 0, 20, 0);
        QCOMPARE(box->objectName(), QStringLiteral("centerRoot"));
        // The margins are set on the widget itself; no layout is needed to carry them.
        QCOMPARE(box->contentsMargins(), QMargins(20, 0, 20, 0));

        QPushButton *button
            = CommonViewUtils::createButtonFunc(&parent, "defaultBtn", 0, 0, 0, 0, 0, 0, QString(), QString(), false);
        QCOMPARE(button->objectName(), QStringLiteral("defaultBtn"));
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->isCheckable());

        QTextBrowser *browser = CommonViewUtils::createTextBrowserFunc(&parent, "tipBrowser", 0, 0, -1, -1, -1, -1, -1);
        QCOMPARE(browser->objectName(), QStringLiteral("tipBrowser"));
        QCOMPARE(browser->parentWidget(), &parent);
    }

    void testSetTextAndAdjustWidth()
    {
        QWidget parent;
        QPushButton *button
            = CommonViewUtils::createButtonFunc(&parent, "leftBtn", 0, 0, 0, 0, 0, 0, QString(), QString(), false);
        // 84 is the least width and 16 the padding on each side of the text. The short text needs
        // less than 84, so the minimum holds.
        CommonViewUtils::setTextAndAdjustWidth(button, "OK", 84, 16);
        QCOMPARE(button->text(), QStringLiteral("OK"));
        QCOMPARE(button->width(), 84);
        const QString longText(40, QLatin1Char('W'));
        CommonViewUtils::setTextAndAdjustWidth(button, longText, 84, 16);
        // Past the minimum the width is that of the text plus twice the padding, 2 * 16 = 32. The
        // check after this makes sure that forty letters really do pass 84.
        QCOMPARE(button->width(), button->fontMetrics().horizontalAdvance(longText) + 32);
        QVERIFY(button->width() > 84);
    }

    void testHandCursor()
    {
        QLabel label;
        CommonViewUtils::setHoverInPointHandCursor(&label);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        // A second label starts with the ordinary cursor, so the other helper cannot pass on the
        // strength of the first.
        QLabel other;
        CommonViewUtils::setCursorWhenHover(&other);
        QCOMPARE(other.cursor().shape(), Qt::PointingHandCursor);
    }

    void testScrollAreaAndListView_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("free") << 0 << 0;
        QTest::newRow("fixed") << 120 << 90;
    }
    void testScrollAreaAndListView()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget parent;
        QScrollArea *area = CommonViewUtils::createScrollArea(&parent, "scrollArea", width, height, 1, 2, 3, 4);
        // The margins run the opposite way to those of the scroll area, so the two sets cannot be
        // mistaken for each other.
        KivListView *list = CommonViewUtils::createListViewFunc(&parent, "courseListView", width, height, 4, 3, 2, 1);
        QCOMPARE(area->parentWidget(), &parent);
        QCOMPARE(list->parentWidget(), &parent);
        QCOMPARE(area->objectName(), QStringLiteral("scrollArea"));
        QCOMPARE(list->objectName(), QStringLiteral("courseListView"));
        // Off by default in QScrollArea. With it on, the content is resized along with the
        // viewport.
        QVERIFY(area->widgetResizable());
        QCOMPARE(area->contentsMargins(), QMargins(1, 2, 3, 4));
        QCOMPARE(list->contentsMargins(), QMargins(4, 3, 2, 1));
        // The elements of a braced list in a loop must all have one type, hence the casts.
        for (QWidget *w : { static_cast<QWidget *>(area), static_cast<QWidget *>(list) }) {
            QCOMPARE(w->minimumWidth() == w->maximumWidth(), width != 0);
            QCOMPARE(w->minimumHeight() == w->maximumHeight(), height != 0);
        }
    }

    void testSetNameSize()
    {
        QLabel label;
        CommonViewUtils::setNameSizeFunc(&label, "named", 30, 0);
        QCOMPARE(label.objectName(), QStringLiteral("named"));
        QCOMPARE(label.minimumWidth(), 30);
        QCOMPARE(label.maximumWidth(), 30);
        // The height of 0 must leave this direction free.
        QVERIFY(label.minimumHeight() != label.maximumHeight());
        // A null widget must be noticed before the name or size is set on it; the call then warns
        // and returns.
        QTest::ignoreMessage(QtWarningMsg, "[CommonViewUtils] setNameSizeFunc: null widget");
        CommonViewUtils::setNameSizeFunc(nullptr, "x", 1, 1);
    }

    void testScrollBarOnlyWhilePointerInside()
    {
        QListWidget list;
        for (int i = 0; i < 50; ++i)
            list.addItem(QString::number(i));
        CommonViewUtils::showScrollBarWhenEnter(&list);
        // The policy is checked and not the bar itself, so the list need not be shown. The bar has
        // to be off from the start, before any pointer event.
        QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QEvent enter(QEvent::Enter);
        // sendEvent() delivers before it returns and does not take the event over, so the event
        // may live on the stack and the policy can be read on the next line.
        QCoreApplication::sendEvent(&list, &enter);
        QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&list, &leave);
        QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QTest::ignoreMessage(QtWarningMsg, "[CommonViewUtils] showScrollBarWhenEnter: null area");
        CommonViewUtils::showScrollBarWhenEnter(nullptr);
    }
};

QTEST_MAIN(TestCommonViewUtils)
#include "tst_commonviewutils.moc"
