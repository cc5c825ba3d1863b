#pragma once

#include <QObject>
#include <QString>

#include <string>

namespace KivEngine {

// The signed-in session: the static CDN list that pages read, and the
// notices when the login or the cloud disk's set-up completes.
class LoginObject : public QObject
{
    Q_OBJECT

public:
    explicit LoginObject(QObject *parent = nullptr);

    // The CDN list as the pages' script expects it.
    std::string prepareStaicCdnListForJs() const;
    void setStaticCdnList(const QString &cdnList);

signals:
    void signalClouddiskOK();
    void signalLoginOK();

private:
    QString m_staticCdnList;
};

} // namespace KivEngine
