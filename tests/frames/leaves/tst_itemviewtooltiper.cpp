#include "frames/leaves/AbstractItemViewTooltiper.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTest>
#include <QToolTip>

namespace {

// Counts the tooltip requests that reach the view itself.
class CountingList : public QListWidget
{
public:
    int viewportEvents = 0;

protected:
    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip)
            ++viewportEvents;
        return QListWidget::viewportEvent(event);
    }
};

} // namespace

class TestItemViewTooltiper : public QObject
{
    Q_OBJECT

private:
    void help(QWidget *viewport, const QPoint &pos)
    {
        QHelpEvent event(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);
    }

    std::unique_ptr<CountingList> m_view;
    AbstractItemViewTooltiper *m_tips = nullptr;
    QRect m_first;

private slots:
    void init()
    {
        m_view = std::make_unique<CountingList>();
        m_view->addItems({ QStringLiteral("One"), QStringLiteral("Two") });
        m_view->resize(200, 200);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_tips = new AbstractItemViewTooltiper(m_view.get());
        m_view->viewport()->installEventFilter(m_tips);
        m_first = m_view->visualRect(m_view->model()->index(0, 0));
        QVERIFY(m_first.width() > 40);
    }

    void cleanup()
    {
        QToolTip::hideText();
        m_view.reset();
    }

    void firstAddedAreaWins()
    {
        const QModelIndex index = m_view->model()->index(0, 0);
        m_tips->addTooltip(index, { QRect(m_first.topLeft(), QSize(30, m_first.height())), QStringLiteral("icon") });
        m_tips->addTooltip(index, { m_first, QStringLiteral("item") });
        help(m_view->viewport(), m_first.topLeft() + QPoint(5, 2));
        QCOMPARE(QToolTip::text(), QStringLiteral("icon"));
        help(m_view->viewport(), m_first.topLeft() + QPoint(35, 2));
        QCOMPARE(QToolTip::text(), QStringLiteral("item"));
        QCOMPARE(m_view->viewportEvents, 0);
    }

    void emptyTextLetsLaterAreaShow()
    {
        const QModelIndex index = m_view->model()->index(0, 0);
        m_tips->addTooltip(index, { m_first, QString() });
        m_tips->addTooltip(index, { m_first, QStringLiteral("below") });
        help(m_view->viewport(), m_first.center());
        QCOMPARE(QToolTip::text(), QStringLiteral("below"));
    }

    void resetIndexShowsNothing()
    {
        const QModelIndex index = m_view->model()->index(0, 0);
        m_tips->addTooltip(index, { m_first, QStringLiteral("item") });
        help(m_view->viewport(), m_first.center());
        QCOMPARE(QToolTip::text(), QStringLiteral("item"));
        m_tips->resetTooltip(index);
        help(m_view->viewport(), m_first.center());
        QTRY_VERIFY(QToolTip::text().isEmpty()); // hidden after a short delay
        QCOMPARE(m_view->viewportEvents, 0);
    }

    void emptySpaceHidesAndConsumes()
    {
        const QModelIndex index = m_view->model()->index(0, 0);
        m_tips->addTooltip(index, { m_first, QStringLiteral("item") });
        help(m_view->viewport(), m_first.center());
        QCOMPARE(QToolTip::text(), QStringLiteral("item"));
        help(m_view->viewport(), QPoint(100, 180));
        QTRY_VERIFY(QToolTip::text().isEmpty()); // hidden after a short delay
        QCOMPARE(m_view->viewportEvents, 0);
    }

    void indexWithoutAreasHides()
    {
        help(m_view->viewport(), m_view->visualRect(m_view->model()->index(1, 0)).center());
        QTRY_VERIFY(QToolTip::text().isEmpty()); // hidden after a short delay
        QCOMPARE(m_view->viewportEvents, 0);
    }

    void otherEventsPassOn()
    {
        QWidget plain;
        AbstractItemViewTooltiper tips;
        QEvent other(QEvent::Enter);
        QVERIFY(!tips.eventFilter(m_view->viewport(), &other));
        // Installed on something that is no view's viewport: not handled.
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QVERIFY(!tips.eventFilter(&plain, &event));
    }
};

QTEST_MAIN(TestItemViewTooltiper)
#include "tst_itemviewtooltiper.moc"
