#pragma once

#include <QTimer>
#include <QWidget>

// A spinning ring of lines with an optional text below it, laid over its
// parent while some work runs.
class WaitingSpinnerWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLineCount = 12;
    static constexpr int kIntervalMs = 80;

    // centerOnParent: cover the parent and keep the spinner in its middle.
    // disableParentWhenSpinning: the parent takes no input while it spins.
    explicit WaitingSpinnerWidget(
        QWidget *parent = nullptr, bool centerOnParent = true, bool disableParentWhenSpinning = true);
    ~WaitingSpinnerWidget() override;

    // richText: the text is shown as rich text instead of plain text.
    void setText(const QString &text, bool richText);
    QString text() const { return m_text; }

    // Lengths of the ring and its text gap grow with the interface scale.
    void setScaleValue(double scale);
    double scaleValue() const { return m_scale; }

    // The ring: distance of the lines from the centre, their length and
    // width, the corner radius of each line and the opacity of the faintest.
    void setInnerRadius(int radius);
    void setLineLength(int length);
    void setLineWidth(int width);
    void setRoundness(qreal roundness);
    void setMinimumTrailOpacity(qreal opacity);

    void start();
    void stop();
    // Covers the parent again (when centred on it).
    void updatePosition();
    // Ends the work: the ring stops and the text is shown alone for
    // kCompleteShowMs, then the widget hides as stop does.
    void complete(const QString &text);
    static constexpr int kCompleteShowMs = 1000;
    bool isSpinning() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followParent();
    int scaled(int length) const;
    void updateMinimumSize();

    QTimer m_timer;
    QString m_text;
    bool m_richText = false;
    bool m_centerOnParent;
    bool m_disableParent;
    int m_step = 0;
    double m_scale = 1.0;
    int m_innerRadius = 10;
    int m_lineLength = 7;
    qreal m_lineWidth = 2.5;
    qreal m_roundness = 0.0;
    qreal m_minimumTrailOpacity = 0.2;
    bool m_completed = false;
    QTimer m_completeTimer;
};
