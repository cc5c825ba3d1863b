#pragma once

#include "kivwidgets_global.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class KivNetworkResult;

// One row of the calling-code list; num 0 marks a group header.
struct ZoneInfo {
    int num = 0;
    QString name;
    QString code;
};

// The process-wide list of country and region calling codes: a common block,
// then one block per initial letter (pinyin initials for Chinese names). It is
// read from a cached file, or the installed one, and request() refreshes that
// cache from the service when its version changes.
class KIVWIDGETS_EXPORT KivZoneModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static KivZoneModel *instance();
    ~KivZoneModel() override;

    // Starts the refresh and returns at once.
    void request();
    // The row to preselect: the caller's region once known, else +86 for a
    // Chinese interface and +1 for others; -1 when none.
    int defaultRow() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display: "+%1" of the number, nothing for headers; Qt::UserRole: the name.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The folder that holds "countrycode/", computed once per process.
    static QString dataDirPath();

signals:
    void defValueChanged();

private:
    KivZoneModel();
    friend KIVWIDGETS_AUTOTEST_EXPORT std::unique_ptr<KivZoneModel> createKivZoneModelForTest();

    // True when loading failed.
    bool readZones();
    int readLocalVersion(int def) const;
    void requestData();
    void generatePath();
    void onVersionReply(const std::shared_ptr<KivNetworkResult> &result);
    void onDataReply(const std::shared_ptr<KivNetworkResult> &result);
    void onAreaCodeReply(const std::shared_ptr<KivNetworkResult> &result);

    static QString getCountryNameSpell(const QString &name);
    static char getFirstLetter(int code);
    static bool convert(int lo, int hi, int v);
    static QString converStringSpe(const QString &name);

    int m_retryCount = 0;
    bool m_loadFailed = false;
    QList<ZoneInfo> m_zones;
    QString m_areaCode;
    // The version record of the data being fetched.
    QByteArray m_pendingVersion;
};

// A model of its own, apart from instance(), for tests.
KIVWIDGETS_AUTOTEST_EXPORT std::unique_ptr<KivZoneModel> createKivZoneModelForTest();
