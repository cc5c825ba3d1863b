#include "frames/viewframework/View/WithILoadingWidget.h"

WithILoadingWidget::WithILoadingWidget(QWidget *parent) : QWidget(parent) { }

void WithILoadingWidget::startLoading(const QString &text)
{
    if (m_loadingView)
        m_loadingView->startLoading(text);
}

void WithILoadingWidget::stopLoading()
{
    if (m_loadingView)
        m_loadingView->stopLoading();
}
