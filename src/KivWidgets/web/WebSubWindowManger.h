#pragma once

#include "kivwidgets_global.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The process-wide registry of open web sub-windows (and any widget the host
// adds), by URL, by the URL's part before "?", and by id.
class KIVWIDGETS_EXPORT WebSubWindowManger : public QObject
{
    Q_OBJECT

public:
    static WebSubWindowManger *instance();

    void addWebSubWindow(const QString &url, QWidget *widget, const QString &id);
    void removeWebSubWindow(const QString &url, const QString &id);
    // By id when one is given, else by the URL's part before "?" when
    // prefixOnly, else by the whole URL. Null when unknown or gone.
    QPointer<QWidget> getWebSubWindow(const QString &url, bool prefixOnly, const QString &id);
    void closeAllClassroomWebSubWindow();
    void closeAllWindow();

private:
    explicit WebSubWindowManger(QObject *parent);

    static WebSubWindowManger *m_instance;
    QMap<QString, QPointer<QWidget>> m_byUrl;
    QMap<QString, QPointer<QWidget>> m_byPrefix;
    QMap<QString, QPointer<QWidget>> m_byId;
};
