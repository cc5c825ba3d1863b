#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QPushButton>
#include <QSize>

// A push button used as a tab: while checked it draws a coloured underline at
// its bottom, across its whole width or as a short centred bar. Its size hint
// leaves room for the text in bold.
class KIVWIDGETS_EXPORT KivTabButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KivTabButton(QWidget *parent = nullptr);
    explicit KivTabButton(const QString &text, QWidget *parent = nullptr);

    void setUnderLineColor(QColor color);
    // The height is always used; the width only with fixedWidth.
    void setUnderLineSize(QSize size, bool fixedWidth);
    void setEnableFontBoldChange(bool enable);
    bool isFontBoldChangeEnabled() const { return m_boldChangeEnabled; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Hook for looks that restyle the text; the plain tab keeps its font.
    void styleBold();

private:
    QColor m_underLineColor { 0x00, 0x92, 0x65 };
    QSize m_underLineSize { 28, 2 };
    bool m_fixedWidthUnderLine = false;
    bool m_boldChangeEnabled = true;
};
