#include "KivTabWidget.h"

#include "KivTabBar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTabBarHeight = 24;

} // namespace

KivTabWidget::KivTabWidget(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabBar = new KivTabBar;
    m_tabBar->setFixedHeight(kTabBarHeight);
    layout->addWidget(m_tabBar);
    m_stack = new QStackedWidget;
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_stack);
    connect(m_tabBar, &KivTabBar::currentSelectedChanged, this, &KivTabWidget::onCurrentSelectedChanged);
    connect(m_tabBar, &KivTabBar::currentSelectedChanged, this, &KivTabWidget::currentSelectedChanged);
}

void KivTabWidget::addTab(const QString &text, QWidget *page, int fontSize)
{
    m_tabBar->addPannel(text, fontSize);
    m_stack->addWidget(page);
}

void KivTabWidget::setTabText(int index, const QString &text)
{
    m_tabBar->setPannelText(index, text);
}

void KivTabWidget::setCurrentSelected(int index)
{
    m_tabBar->setCurrentSelectedIndex(index);
}

int KivTabWidget::getCurrentSelected() const
{
    return m_tabBar->getCurrentSelectedIndex();
}

int KivTabWidget::getCount() const
{
    return m_stack->count();
}

void KivTabWidget::clear()
{
    while (m_stack->count() > 0) {
        QWidget *page = m_stack->widget(0);
        m_stack->removeWidget(page);
        page->deleteLater();
    }
    m_tabBar->clear();
}

KivTabBar *KivTabWidget::getTabBar() const
{
    return m_tabBar;
}

void KivTabWidget::onCurrentSelectedChanged(int index)
{
    m_stack->setCurrentIndex(index);
}
