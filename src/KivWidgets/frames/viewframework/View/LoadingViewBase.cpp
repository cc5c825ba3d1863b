#include "frames/viewframework/View/LoadingViewBase.h"

#include "WaitingSpinnerWidget.h"

LoadingViewBase::LoadingViewBase(QWidget *parent) : ViewBase(parent)
{
    m_spinner = new WaitingSpinnerWidget(this, true, true);
}

void LoadingViewBase::showLoading(const QString &text)
{
    m_spinner->setText(text, false);
    m_spinner->start();
    m_spinner->raise();
}

void LoadingViewBase::stopLoading()
{
    m_spinner->stop();
    m_spinner->lower();
}
