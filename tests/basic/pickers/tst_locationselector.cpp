/*
 * Checks LocationSelector, which holds a "country;state;city" code in three sliding columns. The
 * tests move it in three ways: by a whole code, by setting the data of one column, or by wheel
 * events. They then read back the joined code or the data of single columns. A change in one
 * column refills those after it, and several tests look at which entry such a refill lands on. As
 * the picker reads its lists from a LocationDataFile, that object is created first in each test.
 */
#include "LocationTestData.h"
#include "basic/pickers/LocationSelector.h"
#include "basic/pickers/SlidingSeleactor.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// The columns come in child order, which the tests read as country, state and city.
QList<SlidingSeleactor *> columnsOf(LocationSelector &picker)
{
    return picker.findChildren<SlidingSeleactor *>(QString(), Qt::FindDirectChildrenOnly);
}

// One step is a wheel notch of 120, negative for downwards, and moves the column on by one entry.
void wheelDown(QWidget *column, int steps)
{
    for (int i = 0; i < steps; ++i) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // sendEvent() delivers at once and does not take ownership, so the event may live on the
        // stack and the column has moved when the call returns.
        QApplication::sendEvent(column, &event);
    }
}

} // namespace

class TestLocationSelector : public QObject
{
    Q_OBJECT
private slots:
    void newPickerShowsFirstCountryFilledDown();
    void setCurrentLocation_data();
    void setCurrentLocation();
    void codeWithoutMatchChangesNothing();
    void statesKeepTheirIndexAcrossCountries();
    void rememberedCodesComeBackOnRefill();
    void countryWithoutStatesShowsPlaceholders();
    void singleStateObjectListsCities();
    void stateWithoutCitiesShowsPlaceholder();
    void dataWithoutCountriesGivesEmptyPicker();
    void hostSizesTheColumns();
};

void TestLocationSelector::newPickerShowsFirstCountryFilledDown()
{
    LocationDataFile data;
    LocationSelector picker;
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("CN;GD;GZ"));
    const QList<SlidingSeleactor *> columns = columnsOf(picker);
    QCOMPARE(columns.size(), 3);
    QCOMPARE(columns.at(1)->currentData(), QVariant(QStringLiteral("GD")));
}

void TestLocationSelector::setCurrentLocation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full") << "US;NY;BUF"
                          << "US;NY;BUF";
    // The state is taken from the code, and the city is the one the refill chose for BJ.
    QTest::newRow("empty city keeps the refill's city") << "CN;BJ;"
                                                        << "CN;BJ;DC";
    QTest::newRow("empty state and city") << "CN;;"
                                          << "CN;GD;GZ";
    QTest::newRow("fourth part ignored") << "US;NY;NYC;extra"
                                         << "US;NY;NYC";
    // The picker stays at its starting place, so a valid code is not picked out of a longer text.
    QTest::newRow("match inside text") << "code=FR;PAC;MRS"
                                       << "CN;GD;GZ";
    // The parts are applied one by one: BJ is found and kept although XX is not.
    QTest::newRow("unknown city keeps the state") << "CN;BJ;XX"
                                                  << "CN;BJ;DC";
    QTest::newRow("state without cities") << "CN;SH;"
                                          << "CN;SH;";
}

void TestLocationSelector::setCurrentLocation()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    LocationDataFile data;
    LocationSelector picker;
    picker.setCurrentLocation(code);
    QCOMPARE(picker.getCurrentLocation(), expected);
}

void TestLocationSelector::codeWithoutMatchChangesNothing()
{
    LocationDataFile data;
    LocationSelector picker;
    picker.setCurrentLocation(QStringLiteral("US;NY;NYC"));
    // Created after the first code was set, so only the three codes below are counted. They lack
    // one or both semicolons. A count of 0 also rules out that the column moved away and back,
    // which the final code could not show.
    QSignalSpy spy(columnsOf(picker).at(0), &SlidingSeleactor::valueChanged);
    picker.setCurrentLocation(QStringLiteral("FR"));
    picker.setCurrentLocation(QStringLiteral("FR;PAC"));
    picker.setCurrentLocation(QString());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("US;NY;NYC"));
}

void TestLocationSelector::statesKeepTheirIndexAcrossCountries()
{
    LocationDataFile data;
    LocationSelector picker;
    const QList<SlidingSeleactor *> columns = columnsOf(picker);
    // Five notches take the states from GD to SC. Each change of country then keeps the position
    // instead of returning to the first state, which leads to NV and PAC.
    wheelDown(columns.at(1), 5);
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("CN;SC;CD"));
    columns.at(0)->setCurrentData(QStringLiteral("US"));
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("US;NV;LV"));
    columns.at(0)->setCurrentData(QStringLiteral("FR"));
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("FR;PAC;MRS"));
}

void TestLocationSelector::rememberedCodesComeBackOnRefill()
{
    LocationDataFile data;
    LocationSelector picker;
    picker.setCurrentLocation(QStringLiteral("CN;BJ;HD"));
    const QList<SlidingSeleactor *> columns = columnsOf(picker);
    columns.at(0)->setCurrentData(QStringLiteral("FR"));
    // Compares "FR;" only, so the check holds whichever state the column lands on.
    QCOMPARE(picker.getCurrentLocation().left(3), QStringLiteral("FR;"));
    columns.at(0)->setCurrentData(QStringLiteral("CN"));
    // HD is not the city a plain refill gives for BJ, which is DC, so it must come from the
    // remembered code.
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("CN;BJ;HD"));
}

void TestLocationSelector::countryWithoutStatesShowsPlaceholders()
{
    LocationDataFile data;
    LocationSelector picker;
    picker.setCurrentLocation(QStringLiteral("SG;;"));
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("SG;;"));
    const QList<SlidingSeleactor *> columns = columnsOf(picker);
    // A placeholder carries no data, and the invalid QVariant becomes an empty part in the code.
    QCOMPARE(columns.at(1)->currentData(), QVariant());
    QCOMPARE(columns.at(2)->currentData(), QVariant());
}

void TestLocationSelector::singleStateObjectListsCities()
{
    LocationDataFile data;
    LocationSelector picker;
    const QList<SlidingSeleactor *> columns = columnsOf(picker);
    columns.at(0)->setCurrentData(QStringLiteral("HK"));
    // The cities stand in the state column here, yet the chosen one is written as the third part
    // of the code and the state part stays empty.
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("HK;;K1"));
    QCOMPARE(columns.at(2)->currentData(), QVariant());
    picker.setCurrentLocation(QStringLiteral("HK;;K2"));
    // The third part of the code is looked up in the second column, because that is where the
    // cities are.
    QCOMPARE(columns.at(1)->currentData(), QVariant(QStringLiteral("K2")));
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("HK;;K2"));
    // Back to a country with listed states: the state index is kept, the cities come from that state.
    columns.at(0)->setCurrentData(QStringLiteral("US"));
    // K2 was the second entry, so the state column is now on the second state, NY.
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("US;NY;NYC"));
}

void TestLocationSelector::stateWithoutCitiesShowsPlaceholder()
{
    LocationDataFile data;
    LocationSelector picker;
    const QList<SlidingSeleactor *> columns = columnsOf(picker);
    wheelDown(columns.at(1), 2);
    QCOMPARE(columns.at(1)->currentData(), QVariant(QStringLiteral("SH")));
    QCOMPARE(columns.at(2)->currentData(), QVariant());
    QCOMPARE(picker.getCurrentLocation(), QStringLiteral("CN;SH;"));
    // The code reads back to the same place.
    LocationSelector other;
    // The empty third part must be accepted on reading, or a stored code for such a state could
    // not be restored.
    other.setCurrentLocation(picker.getCurrentLocation());
    QCOMPARE(other.getCurrentLocation(), QStringLiteral("CN;SH;"));
}

void TestLocationSelector::dataWithoutCountriesGivesEmptyPicker()
{
    // Here the list of countries is missing altogether. The code is then an empty string and not
    // ";;", and setting a valid code does not change that.
    LocationDataFile data("{}");
    LocationSelector picker;
    QCOMPARE(picker.getCurrentLocation(), QString());
    picker.setCurrentLocation(QStringLiteral("CN;GD;GZ"));
    QCOMPARE(picker.getCurrentLocation(), QString());
}

void TestLocationSelector::hostSizesTheColumns()
{
    LocationDataFile data;
    LocationSelector picker;
    picker.setSingleSelectorSize(QSize(90, 30));
    // The given size is that of one entry. Each column takes its width and seven times its height:
    // 7 * 30 = 210.
    for (SlidingSeleactor *column : columnsOf(picker))
        QCOMPARE(column->minimumSize(), QSize(90, 210));
}

QTEST_MAIN(TestLocationSelector)
#include "tst_locationselector.moc"
