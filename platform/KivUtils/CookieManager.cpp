/*
 * Keeps string pairs in one process-wide map, where setting a key again replaces its value.
 */
#include "CookieManager.h"

CookieManager *CookieManager::instance()
{
    static CookieManager manager;
    return &manager;
}

void CookieManager::set(const std::string &key, const std::string &value)
{
    m_cookies[key] = value;
}

std::string CookieManager::get(const std::string &key) const
{
    // Unlike operator[], find() adds no entry for a missing key.
    const auto it = m_cookies.find(key);
    return it == m_cookies.end() ? std::string() : it->second;
}
