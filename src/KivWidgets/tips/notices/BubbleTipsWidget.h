#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

namespace Ui {
class BubbleTipsWidget;
class CustomBubbleTipsWidget;
} // namespace Ui

// A green rounded bubble with a small arrow on one side. With auto-close it
// has no button, lets the mouse through and closes itself 5000 ms after each
// show; otherwise it stays until the user presses its button. The host
// places it. It deletes itself when closed.
class KIVWIDGETS_EXPORT BubbleTipsWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAutoCloseMs = 5000;

    explicit BubbleTipsWidget(bool autoClose = true, QWidget *parent = nullptr);
    ~BubbleTipsWidget() override;

    // Arrow positions: 0 top centre, 1 bottom centre, 2 left, 3 right,
    // 4 bottom left, 5 bottom right (bold, elided text), 6 top right (bold,
    // elided text); any other value draws no arrow.
    void show(const QString &text, int arrowPosition);
    void setButtonText(const QString &text);

signals:
    void signalGotItClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::BubbleTipsWidget *m_ui;
    int m_arrowPosition = -1;
    bool m_autoClose;
};

// A fixed-height grey-text bubble on an SVG background; its text is elided to
// 200 px with the full text as tool tip. It deletes itself when closed.
class KIVWIDGETS_EXPORT CustomBubbleTipsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CustomBubbleTipsWidget(QWidget *parent = nullptr);
    ~CustomBubbleTipsWidget() override;

    void setBubbleText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::CustomBubbleTipsWidget *m_ui;
};
