#pragma once

#include <map>
#include <string>

// Cookies that pages keep in the client, by UTF-8 key, for this run.
class CookieManager
{
public:
    static CookieManager *instance();

    void set(const std::string &key, const std::string &value);
    // Empty when the key is not set.
    std::string get(const std::string &key) const;

private:
    std::map<std::string, std::string> m_cookies;
};
