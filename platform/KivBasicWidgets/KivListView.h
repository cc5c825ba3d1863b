#pragma once

#include <QListView>

class KivScrollbar;

// A list view; with overlayScrollBar its native vertical bar is hidden and a
// thin KivScrollbar floats over the right edge while the list can scroll.
class KivListView : public QListView
{
    Q_OBJECT

public:
    explicit KivListView(QWidget *parent = nullptr, bool overlayScrollBar = false);

    KivScrollbar *overlayScrollBar() const { return m_overlay; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void placeOverlay();

    KivScrollbar *m_overlay = nullptr;
};
