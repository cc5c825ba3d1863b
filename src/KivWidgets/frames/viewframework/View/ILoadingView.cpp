#include "frames/viewframework/View/ILoadingView.h"

#include "CommonViewUtils.h"

#include <QBoxLayout>

ILoadingView::ILoadingView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    m_layout = CommonViewUtils::createHLayoutFunc(this, 0, 0, 0, 0, 0);
}

void ILoadingView::startLoading(const QString &) { }

void ILoadingView::stopLoading() { }
