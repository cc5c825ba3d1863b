/*
 * Keeps the CDN list handed to pages, as UTF-8, and a log of scan logins.
 */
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

void LoginObject::onScanLogin(quint64 userId, const QString &token, int accountType, bool flag)
{
    // Appended in call order, repeats included, without emitting signalLoginOK.
    m_scanLogins.append({ userId, token, accountType, flag });
}

} // namespace KivEngine
