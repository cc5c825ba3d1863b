#pragma once

#include "kivwidgets_global.h"

#include <QJsonArray>
#include <QWidget>

class QCustomComboBox;

// Country, state and city in three drop-down boxes, read and set as the same
// location code as LocationSelector.
class KIVWIDGETS_EXPORT KivLocationSelector : public QWidget
{
    Q_OBJECT
public:
    explicit KivLocationSelector(QWidget *parent = nullptr);

    // Hides QWidget::setFixedSize: the boxes share the width.
    void setFixedSize(QSize size);
    void setFixedSize(int width, int height);

    QString getCurrentLocationCode();
    QString getCurrentLocationName();
    void setCurrentLocation(QString code);

signals:
    void signalShowPop();
    void signalHidePop();

private slots:
    void countryIndexChanged(int index);
    void provinceIndexChanged(int index);
    void itemHover(QString text);
    void showPop();
    void hidePop();

private:
    void init();
    QCustomComboBox *createComboBox();
    void addItems(QCustomComboBox *box, const QJsonArray &objects, const QString &rememberedCode);
    void addPlaceholder(QCustomComboBox *box);

    QCustomComboBox *m_countryBox = nullptr;
    QCustomComboBox *m_stateBox = nullptr;
    QCustomComboBox *m_cityBox = nullptr;
    QJsonArray m_countries;
    QJsonArray m_states;
    QString m_countryCode;
    QString m_stateCode;
    QString m_cityCode;
    bool m_statesListed = false;
};
