#include "basic/pickers/KivLocationSelector.h"

#include "LocationDataManager.h"
#include "QCustomComboBox.h"
#include "basic/pickers/LocationCodes_p.h"
#include "basic/pickers/LocationComboBoxItem.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegExp>

using namespace LocationCodes;

namespace {

constexpr int kBoxGap = 3;
constexpr int kDefaultPopupWidth = 180;
constexpr int kMaxVisibleItems = 9;
// No box ever holds this many items, so setting it leaves none current.
constexpr int kNoItem = 9999;

QString codeText(const QCustomComboBox *box)
{
    return box->currentData(Qt::UserRole).toString();
}

QString nameText(const QCustomComboBox *box)
{
    const QString text = box->currentText();
    return text == placeholderText() ? QString() : text;
}

} // namespace

KivLocationSelector::KivLocationSelector(QWidget *parent) : QWidget(parent)
{
    init();
}

void KivLocationSelector::setFixedSize(QSize size)
{
    QWidget::setFixedSize(size);
    const int boxWidth = static_cast<int>(static_cast<float>(size.width() - 2 * kBoxGap) / 3.0f);
    for (QCustomComboBox *box : { m_countryBox, m_stateBox, m_cityBox }) {
        box->setFixedSize(boxWidth, size.height());
        box->setPopupWidth(size.width());
    }
}

void KivLocationSelector::setFixedSize(int width, int height)
{
    setFixedSize(QSize(width, height));
}

QString KivLocationSelector::getCurrentLocationCode()
{
    return join(codeText(m_countryBox), codeText(m_stateBox), codeText(m_cityBox), m_statesListed);
}

QString KivLocationSelector::getCurrentLocationName()
{
    return nameText(m_countryBox) + QLatin1Char(' ') + nameText(m_stateBox) + QLatin1Char(' ') + nameText(m_cityBox);
}

void KivLocationSelector::setCurrentLocation(QString code)
{
    if (!QRegExp(pattern(), Qt::CaseSensitive, QRegExp::RegExp).exactMatch(code)) {
        for (QCustomComboBox *box : { m_countryBox, m_stateBox, m_cityBox })
            box->setCurrentIndex(kNoItem);
        return;
    }
    const QStringList parts = code.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    m_countryCode = parts.value(0);
    m_stateCode = parts.value(1);
    m_cityCode = parts.value(2);
    const int index = m_countryBox->findData(m_countryCode, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_countryBox->setCurrentIndex(index);
    // Refill with the new codes even when the country was already current.
    countryIndexChanged(index);
}

void KivLocationSelector::countryIndexChanged(int index)
{
    m_stateBox->clear();
    m_cityBox->clear();
    if (index < 0)
        return;
    const QVariant code = m_countryBox->itemData(index, Qt::UserRole);
    for (const QJsonValue &value : qAsConst(m_countries)) {
        const QJsonObject country = value.toObject();
        if (country.value(codeKey()).toVariant() != code)
            continue;
        const QJsonValue state = country.value(stateKey());
        if (state.isUndefined()) {
            m_stateBox->clear();
            addPlaceholder(m_stateBox);
            m_cityBox->clear();
            addPlaceholder(m_cityBox);
        } else if (state.isObject()) {
            m_statesListed = false;
            m_cityBox->clear();
            addPlaceholder(m_cityBox);
            const QJsonValue cities = state.toObject().value(cityKey());
            if (cities.isArray())
                addItems(m_stateBox, cities.toArray(), m_cityCode);
        } else if (state.isArray()) {
            m_statesListed = true;
            m_states = state.toArray();
            addItems(m_stateBox, m_states, m_stateCode);
        }
        return;
    }
}

void KivLocationSelector::provinceIndexChanged(int index)
{
    m_cityBox->clear();
    if (!m_statesListed) {
        addPlaceholder(m_cityBox);
        return;
    }
    if (index < 0)
        return;
    const QVariant code = m_stateBox->itemData(index, Qt::UserRole);
    for (const QJsonValue &value : qAsConst(m_states)) {
        const QJsonObject state = value.toObject();
        const QJsonValue cities = state.value(cityKey());
        if (state.value(codeKey()).toVariant() == code && cities.isArray())
            addItems(m_cityBox, cities.toArray(), m_cityCode);
    }
}

void KivLocationSelector::itemHover(QString text)
{
    if (auto *box = qobject_cast<QCustomComboBox *>(sender()))
        box->setToolTip(text);
}

void KivLocationSelector::showPop()
{
    emit signalShowPop();
}

void KivLocationSelector::hidePop()
{
    emit signalHidePop();
}

void KivLocationSelector::init()
{
    m_countryBox = createComboBox();
    connect(m_countryBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &KivLocationSelector::countryIndexChanged);
    m_stateBox = createComboBox();
    connect(m_stateBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &KivLocationSelector::provinceIndexChanged);
    m_cityBox = createComboBox();

    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_countryBox, 1, Qt::AlignLeft);
    layout->addSpacing(kBoxGap);
    layout->addWidget(m_stateBox, 1, Qt::AlignLeft);
    layout->addSpacing(kBoxGap);
    layout->addWidget(m_cityBox, 1, Qt::AlignLeft);
    setLayout(layout);

    m_countries = LocationDataManager::instance()->getLocationDataJsonObject().value(countryRegionKey()).toArray();
    addItems(m_countryBox, m_countries, QString());
}

QCustomComboBox *KivLocationSelector::createComboBox()
{
    auto *box = new QCustomComboBox(this, true);
    box->setItemDelegate(new LocationComboBoxItem(this));
    box->setEnableClickLineEdit(true);
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true);
    box->lineEdit()->setStyleSheet(QStringLiteral("background-color: transparent; border: none;"));
    box->setPopupWidth(kDefaultPopupWidth);
    box->setMaxVisibleItems(kMaxVisibleItems);
    connect(box, &QCustomComboBox::open, this, &KivLocationSelector::showPop);
    connect(box, &QCustomComboBox::hide, this, &KivLocationSelector::hidePop);
    return box;
}

void KivLocationSelector::addItems(QCustomComboBox *box, const QJsonArray &objects, const QString &rememberedCode)
{
    LocationDataManager *manager = LocationDataManager::instance();
    for (const QJsonValue &value : objects) {
        const QVariant code = codeOf(value);
        box->addItem(manager->locationObjectToString(value.toObject()), code);
        if (!rememberedCode.isEmpty() && code.toString() == rememberedCode)
            box->setCurrentIndex(box->count() - 1);
    }
}

void KivLocationSelector::addPlaceholder(QCustomComboBox *box)
{
    box->addItem(placeholderText(), QVariant());
}
