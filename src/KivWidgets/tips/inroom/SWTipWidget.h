#pragma once

#include "kivwidgets_global.h"

#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;

// The red warning bar of the chat area: tip icon, wrapping text and a close
// button. Its height follows the text's lines; the host may let it be dragged.
class KIVWIDGETS_EXPORT SWTipWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFixedWidth = 559;
    static constexpr int kMinimumHeight = 56;

    explicit SWTipWidget(QWidget *parent = nullptr);

    void updateWarningText(int type);
    void updateWarningText(const QString &text);
    // Fits the bar to width and to the lines of the text shown now.
    void updateWidgetSize(int width);
    void setCloseVisible(bool visible);
    void setCanDrag(bool canDrag);

signals:
    void hidenThis();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString m_tip1;
    QString m_currentText;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_canDrag = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
