/*
 * Declares a picker that splits a location code over three dependent columns and joins their
 * current entries back into one.
 */
#pragma once

#include "basic/pickers/BaseSeleactor.h"
#include "kivwidgets_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

class SlidingSeleactor;

// Country, state and city on three wheels, read and set as a location code
// "country;state;city".
class KIVWIDGETS_EXPORT LocationSelector : public BaseSeleactor
{
    Q_OBJECT
public:
    explicit LocationSelector(QWidget *parent = nullptr);

    void setCurrentLocation(QString code);
    QString getCurrentLocation();

private slots:
    void countryChanged(QVariant metaData);
    void provinceIndexChanged(QVariant metaData);

private:
    QString locationObjectToString(QJsonObject object);
    QList<QPair<QString, QVariant>> entriesOf(const QJsonArray &objects);

    QJsonObject m_locationData;
    SlidingSeleactor *m_countryColumn;
    SlidingSeleactor *m_stateColumn;
    SlidingSeleactor *m_cityColumn;
    QJsonArray m_countries;
    // Searched only while m_statesListed is true.
    QJsonArray m_states;
    // These three come from the last accepted setCurrentLocation; turning a wheel does not update
    // them.
    QString m_countryCode;
    QString m_stateCode;
    QString m_cityCode;
    // Set by a country with a state array, cleared by one with a state object.
    bool m_statesListed = false;
};
