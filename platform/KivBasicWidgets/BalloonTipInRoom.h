#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <functional>

// Short dark notice laid over a classroom panel. Once shown it stays for the
// show time and then deletes itself; a show time of 0 keeps it until hidden.
// Shown without having been moved, it sits in the middle of its parent.
//
// A tip made with colours is kept for showing again: when its time is up it
// only hides. Its text sits in a label of its own, styled apart from the tip.
class BalloonTipInRoom : public QLabel
{
    Q_OBJECT
public:
    using PositionFunction = std::function<void()>;

    explicit BalloonTipInRoom(QWidget *parent = nullptr);
    // Background, text and border colour as style-sheet colours; the radius
    // rounds the corners.
    BalloonTipInRoom(const QString &background, const QString &textColor, QWidget *parent);
    BalloonTipInRoom(
        const QString &background, const QString &textColor, const QString &border, int radius, QWidget *parent);

    // Without a fixed width the tip takes the width of its text.
    void setText(const QString &text, Qt::TextFormat format, bool wordWrap);
    void setShowTime(int ms);
    int showTime() const { return m_showTimeMs; }
    // Keeps the tip above its sibling widgets while it is shown.
    void setTopmost();
    bool isTopmost() const { return m_topmost; }
    // The style sheet of the text of a tip made with colours.
    void setTextStyleSheet(const QString &styleSheet);
    // Places the tip each time it is shown, and at once when it is visible.
    void setPositionFunction(const PositionFunction &position);

    // Showing a visible tip again places it anew and restarts its time.
    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initColoured(const QString &background, const QString &textColor, const QString &border, int radius);

    QTimer m_timer;
    QPointer<QLabel> m_textLabel;
    PositionFunction m_position;
    int m_showTimeMs = 0;
    bool m_topmost = false;
};
