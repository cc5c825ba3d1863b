#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QWidget>

class QTimer;

// A small white toast with a centred one-line text, a soft shadow and a notch
// near the right end of its bottom edge. It hides itself 1500 ms after each
// showWidget and lives until its parent deletes it.
class KIVWIDGETS_EXPORT BlankMessageTip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDisplayMs = 1500;

    // A new toast on parent at every call.
    static BlankMessageTip *createInstance(QWidget *parent);

    // Also fits the toast's size to the text.
    void setText(const QString &text);
    void setTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    // Opacity of the background only; the text stays opaque.
    void setOpacity(double opacity);
    // Top-left corner in the parent's coordinates.
    void showWidget(const QPoint &position);
    void hideWidget();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onTimer();

private:
    explicit BlankMessageTip(QWidget *parent);

    double m_opacity = 1.0;
    QColor m_textColor = QColor(0x66, 0x66, 0x66);
    QColor m_backgroundColor = QColor(0xff, 0xff, 0xff);
    QString m_text;
    QTimer *m_timer = nullptr;
};
