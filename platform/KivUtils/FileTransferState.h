#pragma once

#include <QObject>
#include <QString>

// The client's transfer list listens here for downloads to add.
class FileTransferState : public QObject
{
    Q_OBJECT

public:
    static FileTransferState *instance();

signals:
    void signalAddDownloadFile(const QString &url, const QString &path, const QString &fileId, int type,
        const QString &extra, const QString &extra2);
};
