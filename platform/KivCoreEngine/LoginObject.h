#pragma once

#include <QObject>
#include <QString>

#include <QList>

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

    // Logs in with the credentials a scanned QR code confirmed. The stand-in
    // records each call.
    struct ScanLogin {
        quint64 userId = 0;
        QString token;
        int accountType = 0;
        bool flag = false;
    };
    void onScanLogin(quint64 userId, const QString &token, int accountType, bool flag);
    QList<ScanLogin> scanLogins() const { return m_scanLogins; }

signals:
    void signalClouddiskOK();
    void signalLoginOK();

private:
    QString m_staticCdnList;
    QList<ScanLogin> m_scanLogins;
};

} // namespace KivEngine
