#pragma once

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Pieces both location pickers share: the data keys, the placeholder of an
// empty level and the code form.
namespace LocationCodes {

inline QString countryRegionKey()
{
    return QStringLiteral("CountryRegion");
}
inline QString codeKey()
{
    return QStringLiteral("Code");
}
inline QString stateKey()
{
    return QStringLiteral("State");
}
inline QString cityKey()
{
    return QStringLiteral("City");
}
inline QString pattern()
{
    return QStringLiteral("[A-Za-z0-9]+;[A-Za-z0-9]*;[A-Za-z0-9]*");
}
inline QString placeholderText()
{
    return QStringLiteral("-");
}

inline QVariant codeOf(const QJsonValue &object)
{
    return object.toObject().value(codeKey()).toVariant();
}

inline QList<QPair<QString, QVariant>> placeholderList()
{
    return { { placeholderText(), QVariant() } };
}

// Country without states: "CN;;"; country with a single state object: "XX;;city".
// A listed state without cities keeps its place: "CN;SH;", never "CN;;SH".
inline QString join(const QString &country, const QString &second, const QString &third, bool statesListed)
{
    if (country.isEmpty())
        return QString();
    if (third.isEmpty() && !statesListed)
        return country + QStringLiteral(";;") + second;
    return country + QLatin1Char(';') + second + QLatin1Char(';') + third;
}

} // namespace LocationCodes
