/*
 * Links three wheel columns so that a location can be picked or set as one code. The country
 * column's signal runs countryChanged, which refills the state column; that column's signal runs
 * provinceIndexChanged, which refills the city column. The signals fire inside setDataList and
 * setCurrentData, so the fields the slots read have to be set before a column is touched.
 */
#include "basic/pickers/LocationSelector.h"

#include "LocationDataManager.h"
#include "basic/pickers/LocationCodes_p.h"
#include "basic/pickers/SlidingSeleactor.h"

#include <QHBoxLayout>
#include <QRegularExpression>

using namespace LocationCodes;

LocationSelector::LocationSelector(QWidget *parent)
    : BaseSeleactor(parent), m_locationData(LocationDataManager::instance()->getLocationDataJsonObject()),
      m_countryColumn(new SlidingSeleactor(this)), m_stateColumn(new SlidingSeleactor(this)),
      m_cityColumn(new SlidingSeleactor(this))
{
    m_layout->addWidget(m_countryColumn);
    m_layout->addWidget(m_stateColumn);
    m_layout->addWidget(m_cityColumn);
    connect(m_countryColumn, &SlidingSeleactor::valueChanged, this, &LocationSelector::countryChanged);
    connect(m_stateColumn, &SlidingSeleactor::valueChanged, this, &LocationSelector::provinceIndexChanged);
    // The countries must be stored before setDataList below, whose signal searches them to fill
    // the two lower columns.
    m_countries = m_locationData.value(countryRegionKey()).toArray();
    m_countryColumn->setDataList(entriesOf(m_countries));
}

void LocationSelector::setCurrentLocation(QString code)
{
    // A code that does not match the pattern changes nothing, neither the stored codes nor the
    // columns.
    if (!QRegularExpression(pattern()).match(code).hasMatch())
        return;
    // Keeping empty parts holds the positions: with an empty state, the city is still part 2.
    const QStringList parts = code.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    m_countryCode = parts.value(0);
    m_stateCode = parts.value(1);
    m_cityCode = parts.value(2);
    m_countryColumn->setCurrentData(m_countryCode);
    // Refill the lower columns with the new codes even when the country was already current.
    countryChanged(m_countryCode);
    m_stateColumn->setCurrentData(m_stateCode);
    m_cityColumn->setCurrentData(m_cityCode);
}

QString LocationSelector::getCurrentLocation()
{
    return join(m_countryColumn->currentData().toString(), m_stateColumn->currentData().toString(),
        m_cityColumn->currentData().toString(), m_statesListed);
}

// Tells three shapes of country apart by its state value: absent gives placeholders below, an
// object holds cities directly, an array lists states.
void LocationSelector::countryChanged(QVariant metaData)
{
    for (const QJsonValue &value : qAsConst(m_countries)) {
        const QJsonObject country = value.toObject();
        if (country.value(codeKey()).toVariant() != metaData)
            continue;
        const QJsonValue state = country.value(stateKey());
        if (state.isUndefined()) {
            m_stateColumn->setDataList(placeholderList());
            m_cityColumn->setDataList(placeholderList());
        } else if (state.isObject()) {
            // Cleared before the refill, because the state column's signal reads it at once.
            m_statesListed = false;
            const QJsonValue cities = state.toObject().value(cityKey());
            if (cities.isArray()) {
                m_stateColumn->setDataList(entriesOf(cities.toArray()));
                // The cities stand in the state column here, so it is the city code that is looked
                // up in it.
                m_stateColumn->setCurrentData(m_cityCode);
                m_cityColumn->setDataList(placeholderList());
            }
        } else if (state.isArray()) {
            m_statesListed = true;
            m_states = state.toArray();
            m_stateColumn->setDataList(entriesOf(m_states));
            // The refill has already signalled once for whichever row was current; a match here
            // signals again and brings in that state's cities.
            m_stateColumn->setCurrentData(m_stateCode);
        }
        return;
    }
}

void LocationSelector::provinceIndexChanged(QVariant metaData)
{
    if (!m_statesListed) {
        m_cityColumn->setDataList(placeholderList());
        return;
    }
    for (const QJsonValue &value : qAsConst(m_states)) {
        const QJsonObject state = value.toObject();
        if (state.value(codeKey()).toVariant() != metaData)
            continue;
        const QJsonValue cities = state.value(cityKey());
        // A state without cities must not keep showing the cities of the previous one.
        m_cityColumn->setDataList(cities.isArray() ? entriesOf(cities.toArray()) : placeholderList());
        m_cityColumn->setCurrentData(m_cityCode);
    }
}

QString LocationSelector::locationObjectToString(QJsonObject object)
{
    return LocationDataManager::instance()->locationObjectToString(object);
}

// Pairs each display text with its code, so a column's currentData is the code itself.
QList<QPair<QString, QVariant>> LocationSelector::entriesOf(const QJsonArray &objects)
{
    QList<QPair<QString, QVariant>> entries;
    for (const QJsonValue &value : objects)
        entries.append({ locationObjectToString(value.toObject()), codeOf(value) });
    return entries;
}
