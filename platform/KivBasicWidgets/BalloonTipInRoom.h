#pragma once

#include <QLabel>
#include <QTimer>

// Short dark notice laid over a classroom panel. Once shown it stays for the
// show time and then deletes itself; a show time of 0 keeps it until hidden.
// Shown without having been moved, it sits in the middle of its parent.
class BalloonTipInRoom : public QLabel
{
    Q_OBJECT
public:
    explicit BalloonTipInRoom(QWidget *parent = nullptr);

    // Without a fixed width the tip takes the width of its text.
    void setText(const QString &text, Qt::TextFormat format, bool wordWrap);
    void setShowTime(int ms);
    int showTime() const { return m_showTimeMs; }
    // Keeps the tip above its sibling widgets while it is shown.
    void setTopmost();
    bool isTopmost() const { return m_topmost; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTimer m_timer;
    int m_showTimeMs = 0;
    bool m_topmost = false;
};
