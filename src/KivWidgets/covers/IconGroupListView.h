#pragma once

#include "kivwidgets_global.h"

#include <QListView>
#include <QPointer>
#include <QScrollBar>

// The cover grid, with an overlay scroll bar once the covers outgrow it.
class KIVWIDGETS_AUTOTEST_EXPORT IconGroupListView : public QListView
{
    Q_OBJECT

public:
    static constexpr int kBarWidth = 8;
    // More covers than this show the overlay bar.
    static constexpr int kCoversWithoutBar = 25;

    explicit IconGroupListView(QWidget *parent = nullptr);

    QScrollBar *overlayBar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QScrollBar> m_bar;
};
