#pragma once

#include <QPointer>
#include <QWidget>

class QTreeWidget;
class QVBoxLayout;

// The interactive host: demos grouped by subsystem on the left, the picked
// demo on the right (or in its own window when it is one).
class GalleryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget *parent = nullptr);

private:
    void showDemo(int index);

    QTreeWidget *m_list = nullptr;
    QWidget *m_stage = nullptr;
    QVBoxLayout *m_stageLayout = nullptr;
    QPointer<QWidget> m_current;
    int m_currentIndex = -1;
};
