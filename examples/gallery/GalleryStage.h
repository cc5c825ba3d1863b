#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

struct GalleryDemo;
class QVBoxLayout;

// The stage one demo is shown on outside the gallery window (the screenshot
// run, the timing bench): a window demo shows on its own, any other widget
// centred on a stage as large as the screen.
class GalleryStage : public QWidget
{
public:
    // Room left around a demo's widgets in its picture.
    static constexpr int kMargin = 16;

    GalleryStage();
    ~GalleryStage() override;

    // Gives a platform without a real display (offscreen) a full-HD screen, the
    // desktop the pages that scale from the screen's size are drawn for.
    static void useFullHdScreen();

    // Builds the demo and shows it; null when the demo built nothing.
    QWidget *present(const GalleryDemo &demo);
    // What the demo shows, painted now: a window whole, a widget with kMargin
    // of the stage around it.
    QImage grabDemo();
    // The demo's objects of type T, also in a window demo built without a parent.
    template <typename T> QList<T> demoChildren() const
    {
        QList<T> found = findChildren<T>();
        if (m_demo && m_demo->parent() != this)
            found += m_demo->findChildren<T>();
        return found;
    }

private:
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_demo;
};
