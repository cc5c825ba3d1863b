// The interactive gallery: moving through the demo list builds nothing, a
// click or Enter opens the demo, and a window demo opens beside the stage,
// off the list, and closes with Escape.

#include "GalleryRegistry.h"
#include "GalleryWindow.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace {

// Shared by the demo builders and the tests: each builder raises it once per widget made, and
// init() puts it back to zero.
int g_built = 0;

QWidget *countedLabel(QWidget *stage)
{
    ++g_built;
    return new QLabel(QStringLiteral("A demo"), stage);
}

} // namespace

// The tests find these entries by name, and typing "Be" has to single out Beta, so renaming a demo
// means changing the tests too.
KIV_GALLERY_DEMO("nav", "Alpha", countedLabel);
KIV_GALLERY_DEMO("nav", "Beta", countedLabel);
KIV_GALLERY_DEMO("nav", "Window", [](QWidget *stage) -> QWidget * {
    ++g_built;
    // Qt::Window makes the label a top-level widget although the stage stays its parent, so it
    // shows up in QApplication::topLevelWidgets().
    auto *window = new QLabel(QStringLiteral("A window"), stage, Qt::Window | Qt::FramelessWindowHint);
    window->resize(200, 120);
    return window;
});

class TestGalleryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void movingThroughTheListBuildsNothing();
    void clickOpensTheDemo();
    void enterOpensTheDemo();
    void windowDemoOpensOffTheListAndClosesWithEscape();

private:
    QTreeWidgetItem *item(const QString &name) const;

    GalleryWindow *m_window = nullptr;
    QTreeWidget *m_list = nullptr;
};

void TestGalleryWindow::init()
{
    // Reset before the window is created, so a demo built while the gallery starts up would be
    // counted as well.
    g_built = 0;
    m_window = new GalleryWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The list belongs to the window, so m_list is valid from here until cleanup() deletes
    // m_window.
    m_list = m_window->findChild<QTreeWidget *>();
    QVERIFY(m_list);
}

void TestGalleryWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// Searches all levels of the tree. QList::value() gives a null pointer when nothing matches, so
// check the result before using its rectangle.
QTreeWidgetItem *TestGalleryWindow::item(const QString &name) const
{
    const QList<QTreeWidgetItem *> found = m_list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

void TestGalleryWindow::movingThroughTheListBuildsNothing()
{
    m_list->setFocus();
    // The tree joins keys typed in quick succession into one search text, which moves the current
    // item to Beta.
    QTest::keyClicks(m_list, QStringLiteral("Be"));
    QCOMPARE(m_list->currentItem(), item(QStringLiteral("Beta")));
    QTest::keyClick(m_list, Qt::Key_Down);
    QTest::keyClick(m_list, Qt::Key_Up);
    QCOMPARE(g_built, 0);
}

void TestGalleryWindow::clickOpensTheDemo()
{
    QTreeWidgetItem *alpha = item(QStringLiteral("Alpha"));
    QVERIFY(alpha);
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the tree widget itself.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, m_list->visualItemRect(alpha).center());
    QCOMPARE(g_built, 1);
    QTRY_VERIFY(m_window->findChild<QLabel *>() && m_window->findChild<QLabel *>()->isVisible());
}

void TestGalleryWindow::enterOpensTheDemo()
{
    m_list->setFocus();
    m_list->setCurrentItem(item(QStringLiteral("Beta")));
    // Making an entry current from code must not build it either; this also gives Enter a known
    // starting count.
    QCOMPARE(g_built, 0);
    QTest::keyClick(m_list, Qt::Key_Return);
    QCOMPARE(g_built, 1);
}

void TestGalleryWindow::windowDemoOpensOffTheListAndClosesWithEscape()
{
    QTreeWidgetItem *entry = item(QStringLiteral("Window"));
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, m_list->visualItemRect(entry).center());
    QCOMPARE(g_built, 1);
    QWidget *demo = nullptr;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (candidate != m_window && candidate->isVisible() && qobject_cast<QLabel *>(candidate))
            demo = candidate;
    }
    QVERIFY(demo);
    QVERIFY(QTest::qWaitForWindowExposed(demo));
    // Taken to screen coordinates, because frameGeometry() of a top-level window is in those too.
    const QRect list(m_list->mapToGlobal(QPoint(0, 0)), m_list->size());
    QVERIFY2(!demo->frameGeometry().intersects(list), "the window demo covers the demo list");

    QApplication::setActiveWindow(demo);
    QVERIFY(QTest::qWaitForWindowActive(demo));
    QTest::keyClick(demo, Qt::Key_Escape);
    QTRY_VERIFY(!demo->isVisible());
}

QTEST_MAIN(TestGalleryWindow)
#include "tst_gallerywindow.moc"
