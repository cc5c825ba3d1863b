#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>

// One cell of the cover picker: a cover, or a placeholder while a pass runs.
class KIVWIDGETS_AUTOTEST_EXPORT IconGroupData : public QObject
{
    Q_OBJECT

public:
    explicit IconGroupData(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }
    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }
    // A ready cell has its picture and may be chosen.
    bool isReady() const { return m_ready; }
    void setReady(bool ready) { m_ready = ready; }

private:
    int m_id = 0;
    QPixmap m_pixmap;
    QUrl m_url;
    bool m_ready = true;
};

// A package of the picker, ordered by id, then name.
struct KIVWIDGETS_AUTOTEST_EXPORT IconGroupKey {
    int id = 0;
    QString name;

    bool operator<(const IconGroupKey &other) const { return id != other.id ? id < other.id : name < other.name; }
};
