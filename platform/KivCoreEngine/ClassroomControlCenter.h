#pragma once

#include <QObject>
#include <QPixmap>

// The classroom's control hub. Here it only carries the auxiliary camera's
// photo exchange: a requester asks, the camera side answers with the photo.
class ClassroomControlCenter : public QObject
{
    Q_OBJECT

public:
    static ClassroomControlCenter *instance();

signals:
    void signalAuxiliaryCameraPhotoRequested(QObject *requester);
    void signalAuxiliaryCameraPhotoFinished(QObject *requester, const QPixmap &photo);

private:
    ClassroomControlCenter() = default;
};
