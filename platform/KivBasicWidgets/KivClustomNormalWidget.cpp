#include "KivClustomNormalWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

namespace {
constexpr int kShadowBlur = 10;
}

KivClustomNormalWidget::KivClustomNormalWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_shadowLayout = new QVBoxLayout(this);
    m_shadowLayout->setSpacing(0);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("KivClustomNormalWidgetPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(QStringLiteral("#KivClustomNormalWidgetPanel{background:#FFFFFF; border-radius:6px;}"));
    m_shadowLayout->addWidget(m_panel);
    m_panelLayout = new QVBoxLayout(m_panel);
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    m_panelLayout->setSpacing(0);
}

void KivClustomNormalWidget::setShadowVisible(bool visible)
{
    if (visible && !m_shadow) {
        m_shadow = new QGraphicsDropShadowEffect(m_panel);
        m_shadow->setBlurRadius(kShadowBlur);
        m_shadow->setOffset(0, 1);
        m_shadow->setColor(QColor(0, 0, 0, 40));
        m_panel->setGraphicsEffect(m_shadow);
    } else if (!visible && m_shadow) {
        m_panel->setGraphicsEffect(nullptr); // deletes the effect
        m_shadow = nullptr;
    }
}

void KivClustomNormalWidget::setCenterWidget(QWidget *top, QWidget *list, QWidget *empty)
{
    for (QWidget *w : { top, list, empty }) {
        if (w)
            m_panelLayout->addWidget(w);
    }
}

void KivClustomNormalWidget::setCurrentFixSize(int w, int h)
{
    setFixedSize(w, h);
}
