/*
 * Checks the three linked combo boxes of KivLocationSelector, which together hold a location
 * written as "country;state;city". Choosing a country refills the states and choosing a state
 * refills the cities, so most tests set a code or a country and then read back the code, the name
 * and the boxes. A LocationDataFile is created before each picker and stays alive as long as it,
 * since the picker takes its lists from that data. The last test needs no picker: it paints the
 * list delegate into an image and reads single pixels.
 */
#include "LocationTestData.h"
#include "QCustomComboBox.h"
#include "basic/pickers/KivLocationSelector.h"
#include "basic/pickers/LocationComboBoxItem.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Direct children only, so a combo box nested deeper would not be counted. They come in child
// order, and the tests rely on 0 being the country, 1 the state and 2 the city.
QList<QCustomComboBox *> boxesOf(KivLocationSelector &picker)
{
    return picker.findChildren<QCustomComboBox *>(QString(), Qt::FindDirectChildrenOnly);
}

// The name is two blanks because three empty names are still joined, while the code is an empty
// string and not ";;". A failing QCOMPARE returns only from this helper, so the calling test runs
// on, though it is marked as failed.
void expectNothingCurrent(KivLocationSelector &picker)
{
    for (QCustomComboBox *box : boxesOf(picker))
        QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(picker.getCurrentLocationCode(), QString());
    QCOMPARE(picker.getCurrentLocationName(), QStringLiteral("  "));
}

} // namespace

class TestKivLocationSelector : public QObject
{
    Q_OBJECT
private slots:
    void boxesAreBuiltForReadOnlyLists();
    void newPickerShowsFirstCountryFilledDown();
    void fixedSizeSharesTheWidth_data();
    void fixedSizeSharesTheWidth();
    void setCurrentLocation_data();
    void setCurrentLocation();
    void codeNotMatchingWholeClearsAllBoxes_data();
    void codeNotMatchingWholeClearsAllBoxes();
    void countryWithoutStatesHasPlaceholders();
    void singleStateObjectListsCities();
    void stateWithoutCitiesLeavesCityEmpty();
    void refillEmptiesCitiesFirstAndSelectsRememberedState();
    void openAndCloseOfAnyListAreReported();
    void dataWithoutCountriesGivesEmptyBoxes();
    void delegatePaintsHoverAndText();
};

void TestKivLocationSelector::boxesAreBuiltForReadOnlyLists()
{
    LocationDataFile data;
    KivLocationSelector picker;
    const QList<QCustomComboBox *> boxes = boxesOf(picker);
    QCOMPARE(boxes.size(), 3);
    for (QCustomComboBox *box : boxes) {
        // An editable box with a read-only line edit shows its text in a line edit but does not
        // let the user type.
        QVERIFY(box->isEditable());
        QVERIFY(box->lineEdit()->isReadOnly());
        QVERIFY(box->isClickLineEditEnabled());
        // This width holds until setFixedSize() is called, which replaces it with the width of the
        // picker.
        QCOMPARE(box->popupWidth(), 180);
        QCOMPARE(box->maxVisibleItems(), 9);
        QVERIFY(qobject_cast<LocationComboBoxItem *>(box->itemDelegate()));
    }
}

void TestKivLocationSelector::newPickerShowsFirstCountryFilledDown()
{
    LocationDataFile data;
    KivLocationSelector picker;
    // Nothing was set, so the first country is taken and each refill below it settles on an entry
    // too.
    QCOMPARE(picker.getCurrentLocationCode(), QStringLiteral("CN;GD;GZ"));
    QCOMPARE(picker.getCurrentLocationName(), QStringLiteral("China Guangdong Guangzhou"));
    QCOMPARE(boxesOf(picker).at(0)->count(), 5);
}

void TestKivLocationSelector::fixedSizeSharesTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("boxWidth");
    // The widths fit (width - 6) / 3 rounded down: 308 gives 302 / 3 = 100 with two pixels left
    // over, and 309 gives 303 / 3 = 101.
    QTest::newRow("306") << 306 << 100;
    QTest::newRow("308") << 308 << 100;
    QTest::newRow("309") << 309 << 101;
}

void TestKivLocationSelector::fixedSizeSharesTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, boxWidth);
    LocationDataFile data;
    KivLocationSelector picker;
    picker.setFixedSize(width, 36);
    QCOMPARE(picker.minimumSize(), QSize(width, 36));
    QCOMPARE(picker.maximumSize(), QSize(width, 36));
    for (QCustomComboBox *box : boxesOf(picker)) {
        QCOMPARE(box->minimumSize(), QSize(boxWidth, 36));
        QCOMPARE(box->maximumSize(), QSize(boxWidth, 36));
        // The popup spans the whole picker, not just the third that its box takes up.
        QCOMPARE(box->popupWidth(), width);
    }
}

void TestKivLocationSelector::setCurrentLocation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("name");
    QTest::newRow("full") << "US;NY;BUF"
                          << "US;NY;BUF"
                          << "United States New York Buffalo";
    // An empty part leaves the choice to the refill, which takes DC for Beijing.
    QTest::newRow("empty city") << "CN;BJ;"
                                << "CN;BJ;DC"
                                << "China Beijing Dongcheng";
    QTest::newRow("empty state and city") << "CN;;"
                                          << "CN;GD;GZ"
                                          << "China Guangdong Guangzhou";
    // GD and GZ exist under China, but without a known country they are not looked up and all
    // boxes are cleared.
    QTest::newRow("unknown country") << "XX;GD;GZ"
                                     << ""
                                     << "  ";
}

void TestKivLocationSelector::setCurrentLocation()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QFETCH(QString, name);
    LocationDataFile data;
    KivLocationSelector picker;
    picker.setCurrentLocation(code);
    QCOMPARE(picker.getCurrentLocationCode(), expected);
    QCOMPARE(picker.getCurrentLocationName(), name);
}

// The whole text has to be three parts with two semicolons, so a single blank at either end is
// enough to reject it.
void TestKivLocationSelector::codeNotMatchingWholeClearsAllBoxes_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("no semicolon") << "CN";
    QTest::newRow("text before") << " CN;GD;GZ";
    QTest::newRow("text after") << "CN;GD;GZ ";
    QTest::newRow("fourth part") << "CN;GD;GZ;X";
    QTest::newRow("empty") << "";
}

// A rejected code clears the picker instead of leaving the old place selected. LocationSelector
// differs here: it keeps its place.
void TestKivLocationSelector::codeNotMatchingWholeClearsAllBoxes()
{
    QFETCH(QString, code);
    LocationDataFile data;
    KivLocationSelector picker;
    picker.setCurrentLocation(code);
    expectNothingCurrent(picker);
    // The state and city lists are emptied as well, not merely deselected, so no entry of the
    // former country can be chosen.
    QCOMPARE(boxesOf(picker).at(1)->count(), 0);
    QCOMPARE(boxesOf(picker).at(2)->count(), 0);
    // A good code afterwards selects again.
    picker.setCurrentLocation(QStringLiteral("FR;ARA;LYO"));
    QCOMPARE(picker.getCurrentLocationCode(), QStringLiteral("FR;ARA;LYO"));
}

// The "-" is display text only. It adds nothing to the code, and in the name it counts as empty,
// which leaves the two joining blanks after "Singapore".
void TestKivLocationSelector::countryWithoutStatesHasPlaceholders()
{
    LocationDataFile data;
    KivLocationSelector picker;
    picker.setCurrentLocation(QStringLiteral("SG;;"));
    QCOMPARE(picker.getCurrentLocationCode(), QStringLiteral("SG;;"));
    QCOMPARE(picker.getCurrentLocationName(), QStringLiteral("Singapore  "));
    QCOMPARE(boxesOf(picker).at(1)->currentText(), QStringLiteral("-"));
    QCOMPARE(boxesOf(picker).at(2)->currentText(), QStringLiteral("-"));
}

// This country has no state to choose, so its two cities fill the state box and the city box shows
// "-". The chosen city is still written as the third part of the code, with the state part empty,
// and the name ends in a blank for the empty city box.
void TestKivLocationSelector::singleStateObjectListsCities()
{
    LocationDataFile data;
    KivLocationSelector picker;
    picker.setCurrentLocation(QStringLiteral("HK;;K2"));
    QCOMPARE(picker.getCurrentLocationCode(), QStringLiteral("HK;;K2"));
    QCOMPARE(picker.getCurrentLocationName(), QStringLiteral("Hong Kong Central "));
    QCOMPARE(boxesOf(picker).at(1)->count(), 2);
    QCOMPARE(boxesOf(picker).at(2)->currentText(), QStringLiteral("-"));
}

// Unlike a country without states, such a state leaves the city box with no entries at all, not
// even a "-".
void TestKivLocationSelector::stateWithoutCitiesLeavesCityEmpty()
{
    LocationDataFile data;
    KivLocationSelector picker;
    picker.setCurrentLocation(QStringLiteral("CN;SH;"));
    QCOMPARE(boxesOf(picker).at(2)->count(), 0);
    QCOMPARE(picker.getCurrentLocationCode(), QStringLiteral("CN;SH;"));
    QCOMPARE(picker.getCurrentLocationName(), QStringLiteral("China Shanghai "));
}

void TestKivLocationSelector::refillEmptiesCitiesFirstAndSelectsRememberedState()
{
    LocationDataFile data;
    KivLocationSelector picker;
    picker.setCurrentLocation(QStringLiteral("CN;BJ;HD"));
    const QList<QCustomComboBox *> boxes = boxesOf(picker);
    // Changing the index of the box stands in for a choice by the user, without going through
    // setCurrentLocation().
    boxes.at(0)->setCurrentIndex(boxes.at(0)->findData(QStringLiteral("US")));
    // BJ is no state of this country, so the refill falls back to CA and LA. The remembered BJ and
    // HD must survive this detour for the return to China below.
    QCOMPARE(picker.getCurrentLocationCode(), QStringLiteral("US;CA;LA"));

    QList<int> countsBeforeInsert;
    // The signal comes before the rows are added, so count() still gives the old number. The final
    // contents alone could not show whether the box was emptied in time.
    connect(boxes.at(2)->model(), &QAbstractItemModel::rowsAboutToBeInserted, this,
        [&] { countsBeforeInsert << boxes.at(2)->count(); });
    boxes.at(0)->setCurrentIndex(boxes.at(0)->findData(QStringLiteral("CN")));
    QCOMPARE(picker.getCurrentLocationCode(), QStringLiteral("CN;BJ;HD"));
    // Each arrival of cities finds the box emptied: no city of the United States survives.
    QVERIFY(!countsBeforeInsert.isEmpty());
    // If entries arrive one by one, later insertions find earlier ones present, so only the first
    // has to see 0.
    QCOMPARE(countsBeforeInsert.first(), 0);
    QCOMPARE(boxes.at(1)->currentText(), QStringLiteral("Beijing"));
}

void TestKivLocationSelector::openAndCloseOfAnyListAreReported()
{
    LocationDataFile data;
    KivLocationSelector picker;
    picker.setFixedSize(306, 36);
    picker.show();
    // The popups are opened from a window that is really on screen, so the test waits for it
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy shown(&picker, &KivLocationSelector::signalShowPop);
    QSignalSpy hidden(&picker, &KivLocationSelector::signalHidePop);
    // Each box is opened and closed once, so the picker must pass on three signals of each kind,
    // whichever box they come from.
    for (QCustomComboBox *box : boxesOf(picker)) {
        box->showPopup();
        box->hidePopup();
    }
    QCOMPARE(shown.count(), 3);
    QCOMPARE(hidden.count(), 3);
}

void TestKivLocationSelector::dataWithoutCountriesGivesEmptyBoxes()
{
    // The country list is present but empty, so even a well-formed code finds nothing to select.
    LocationDataFile data("{\"CountryRegion\":[]}");
    KivLocationSelector picker;
    expectNothingCurrent(picker);
    picker.setCurrentLocation(QStringLiteral("CN;GD;GZ"));
    expectNothingCurrent(picker);
}

void TestKivLocationSelector::delegatePaintsHoverAndText()
{
    LocationComboBoxItem delegate(nullptr);
    QStandardItemModel model;
    // Full blocks fill their character cells, so the line sampled below crosses solid text colour
    // and not just blended edges.
    model.appendRow(new QStandardItem(QStringLiteral("\u2588\u2588\u2588\u2588")));
    const QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 180, 30);
    QCOMPARE(delegate.sizeHint(option, index), QSize(180, 30));

    auto render = [&](QStyle::State state) {
        QImage image(180, 30, QImage::Format_ARGB32);
        // Black is neither of the expected backgrounds, so a pixel the delegate fails to paint
        // shows up.
        image.fill(Qt::black);
        option.state = state;
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        return image;
    };
    const QImage hovered = render(QStyle::State_Enabled | QStyle::State_MouseOver);
    QCOMPARE(hovered.pixelColor(2, 2), QColor(QStringLiteral("#ECECEC")));
    // Selection without hover gets the plain white background; only the mouse highlights a row.
    const QImage normal = render(QStyle::State_Enabled | QStyle::State_Selected);
    QCOMPARE(normal.pixelColor(2, 2), QColor(QStringLiteral("#FFFFFF")));
    // The text starts 10 pixels in and is drawn in #666666.
    QCOMPARE(normal.pixelColor(5, 15), QColor(QStringLiteral("#FFFFFF")));
    bool textInk = false;
    // Looks for one exact match along the middle of the row, since glyph edges may be blended and
    // the font decides where they fall.
    for (int x = 10; x < 40; ++x)
        textInk = textInk || normal.pixelColor(x, 15) == QColor(QStringLiteral("#666666"));
    QVERIFY(textInk);
}

QTEST_MAIN(TestKivLocationSelector)
#include "tst_kivlocationselector.moc"
