#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QWidget>

// A row of thin bars of which the middle ones light up with the sound value.
class KIVWIDGETS_EXPORT SoundWaveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SoundWaveWidget(QWidget *parent = nullptr);
    ~SoundWaveWidget() override;

    // A percentage, 0 to 100.
    void setSoundValue(int value);
    void setForegroundColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setItemSize(int width, int height);
    void setItemSpacing(int spacing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_soundValue = 0;
    QColor m_foregroundColor { QStringLiteral("#1A1A1A") };
    QColor m_backgroundColor { QStringLiteral("#DDDDDD") };
    int m_itemWidth = 2;
    int m_itemHeight = 16;
    int m_itemSpacing = 3;
};
