#pragma once

#include "kivwidgets_global.h"

#include <QList>
#include <QMargins>
#include <QWidget>

class KivTabBarPannel;
class QHBoxLayout;
class QPaintEvent;
class QScrollArea;
class QToolButton;

// A row of text tabs that scrolls sideways behind a button at each end when
// the tabs do not fit, keeping the selected tab in the middle of the strip.
class KIVWIDGETS_EXPORT KivTabBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(int topMargin READ topMargin WRITE setTopMargin)
    Q_PROPERTY(int buttomMargin READ buttomMargin WRITE setBottomMargin)
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin)

public:
    explicit KivTabBar(QWidget *parent = nullptr);

    void addPannel(KivTabBarPannel *pannel);
    void addPannel(const QString &text, int fontSize);
    void setPannelText(int index, const QString &text);
    void removePannel(const QString &text);
    void removePannel(KivTabBarPannel *pannel);
    void removePannel(int index);
    // -1 clears the selection; other indexes outside the tabs are refused.
    void setCurrentSelectedIndex(int index);
    int getCurrentSelectedIndex() const;
    // Drops every tab without a signal; the next tab added becomes current.
    void clear();

signals:
    void currentSelectedChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onLeftButtonClicked();
    void onRightButtonClicked();
    void onTabPannelClicked();
    void onScrollBarValueChanged(int value);
    void onScrollBarRangeChanged(int min, int max);

private:
    int spacing() const;
    void setSpacing(int spacing);
    int topMargin() const;
    void setTopMargin(int margin);
    int buttomMargin() const;
    void setBottomMargin(int margin);
    int leftMargin() const;
    void setLeftMargin(int margin);
    int rightMargin() const;
    void setRightMargin(int margin);

    void applyMargins();
    void updateButtons();
    void centreCurrent();

    QList<KivTabBarPannel *> m_pannels;
    QHBoxLayout *m_rowLayout = nullptr;
    QHBoxLayout *m_outerLayout = nullptr;
    int m_currentIndex = -1;
    QToolButton *m_leftButton = nullptr;
    QToolButton *m_rightButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    int m_spacing = 0;
    QMargins m_margins;
};
