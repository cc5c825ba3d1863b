#pragma once

#include "LocationDataManager.h"

#include <QFile>
#include <QTemporaryDir>

// Location data of a few shapes: CN and US with six states, FR with three,
// HK with a single "State" object holding its cities, SG without "State".
inline QByteArray locationTestJson()
{
    return "{\"CountryRegion\":["
           "{\"Code\":\"CN\",\"Name\":\"China\",\"State\":["
           "{\"Code\":\"GD\",\"Name\":\"Guangdong\",\"City\":[{\"Code\":\"GZ\",\"Name\":\"Guangzhou\"},"
           "{\"Code\":\"SZ\",\"Name\":\"Shenzhen\"}]},"
           "{\"Code\":\"BJ\",\"Name\":\"Beijing\",\"City\":[{\"Code\":\"DC\",\"Name\":\"Dongcheng\"},"
           "{\"Code\":\"HD\",\"Name\":\"Haidian\"}]},"
           "{\"Code\":\"SH\",\"Name\":\"Shanghai\"},"
           "{\"Code\":\"ZJ\",\"Name\":\"Zhejiang\",\"City\":[{\"Code\":\"HZ\",\"Name\":\"Hangzhou\"}]},"
           "{\"Code\":\"JS\",\"Name\":\"Jiangsu\",\"City\":[{\"Code\":\"NJ\",\"Name\":\"Nanjing\"}]},"
           "{\"Code\":\"SC\",\"Name\":\"Sichuan\",\"City\":[{\"Code\":\"CD\",\"Name\":\"Chengdu\"}]}]},"
           "{\"Code\":\"US\",\"Name\":\"United States\",\"State\":["
           "{\"Code\":\"CA\",\"Name\":\"California\",\"City\":[{\"Code\":\"LA\",\"Name\":\"Los Angeles\"}]},"
           "{\"Code\":\"NY\",\"Name\":\"New York\",\"City\":[{\"Code\":\"NYC\",\"Name\":\"New York City\"},"
           "{\"Code\":\"BUF\",\"Name\":\"Buffalo\"}]},"
           "{\"Code\":\"TX\",\"Name\":\"Texas\",\"City\":[{\"Code\":\"AUS\",\"Name\":\"Austin\"}]},"
           "{\"Code\":\"WA\",\"Name\":\"Washington\",\"City\":[{\"Code\":\"SEA\",\"Name\":\"Seattle\"}]},"
           "{\"Code\":\"OR\",\"Name\":\"Oregon\",\"City\":[{\"Code\":\"POR\",\"Name\":\"Portland\"}]},"
           "{\"Code\":\"NV\",\"Name\":\"Nevada\",\"City\":[{\"Code\":\"LV\",\"Name\":\"Las Vegas\"}]}]},"
           "{\"Code\":\"FR\",\"Name\":\"France\",\"State\":["
           "{\"Code\":\"IDF\",\"Name\":\"Ile-de-France\",\"City\":[{\"Code\":\"PAR\",\"Name\":\"Paris\"}]},"
           "{\"Code\":\"ARA\",\"Name\":\"Auvergne\",\"City\":[{\"Code\":\"LYO\",\"Name\":\"Lyon\"}]},"
           "{\"Code\":\"PAC\",\"Name\":\"Provence\",\"City\":[{\"Code\":\"MRS\",\"Name\":\"Marseille\"}]}]},"
           "{\"Code\":\"HK\",\"Name\":\"Hong Kong\",\"State\":{\"City\":[{\"Code\":\"K1\",\"Name\":\"Kowloon\"},"
           "{\"Code\":\"K2\",\"Name\":\"Central\"}]}},"
           "{\"Code\":\"SG\",\"Name\":\"Singapore\"}"
           "]}";
}

// Points the location manager at a file with the given data for the test's lifetime.
class LocationDataFile
{
public:
    explicit LocationDataFile(const QByteArray &json = locationTestJson())
    {
        const QString path = m_dir.filePath(QStringLiteral("location.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(json);
        file.close();
        LocationDataManager::instance()->setDataFilePath(path);
    }

private:
    QTemporaryDir m_dir;
};
