#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

struct GalleryDemo;
class QVBoxLayout;

// The stage one demo is shown on outside the gallery window (the screenshot
// run, the timing bench): a window demo shows on its own, any other widget
// centred on the stage.
class GalleryStage : public QWidget
{
public:
    GalleryStage();
    ~GalleryStage() override;

    // Builds the demo and shows it; null when the demo built nothing.
    QWidget *present(const GalleryDemo &demo);
    // What the demo shows, painted now.
    QImage grabDemo();

private:
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_demo;
};
