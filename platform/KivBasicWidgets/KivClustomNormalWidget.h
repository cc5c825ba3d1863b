#pragma once

#include <QWidget>

class QGraphicsDropShadowEffect;
class QVBoxLayout;

// A white rounded panel with an optional drop shadow, used as a pop-up
// window: a top widget above a list, or an empty-result widget in its place.
class KivClustomNormalWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KivClustomNormalWidget(QWidget *parent = nullptr);

    // The layout around the panel; its margins leave room for the shadow.
    QVBoxLayout *getShadowLayout() const { return m_shadowLayout; }
    void setShadowVisible(bool visible);
    // The widgets become children of the panel; list and empty share the
    // place below top, and the caller shows one of them.
    void setCenterWidget(QWidget *top, QWidget *list, QWidget *empty);
    void setCurrentFixSize(int w, int h);

private:
    QVBoxLayout *m_shadowLayout = nullptr;
    QVBoxLayout *m_panelLayout = nullptr;
    QWidget *m_panel = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
};
