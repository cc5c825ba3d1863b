#include "frames/viewframework/Service/ThinServiceBase.h"

ThinServiceBase::ThinServiceBase(QObject *parent) : QObject(parent) { }

void ThinServiceBase::setOnlyUseAsParentView(QWidget *view)
{
    m_onlyUseAsParentView = view;
}

QWidget *ThinServiceBase::getOnlyUseAsParentView() const
{
    return m_onlyUseAsParentView;
}

void ThinServiceBase::showView(bool visible)
{
    if (m_onlyUseAsParentView)
        m_onlyUseAsParentView->setVisible(visible);
}
