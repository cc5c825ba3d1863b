#include "LoginObject.h"

namespace KivEngine {

LoginObject::LoginObject(QObject *parent) : QObject(parent) { }

std::string LoginObject::prepareStaicCdnListForJs() const
{
    return m_staticCdnList.toStdString();
}

void LoginObject::setStaticCdnList(const QString &cdnList)
{
    m_staticCdnList = cdnList;
}

} // namespace KivEngine
