#include "CloudResourceReload_p.h"

#include "KivTrack.h"
#include "Model.h"

#include <QUrl>

namespace {

const QString kEventName = QStringLiteral("CloudResourceReload");
const QString kErrorType = QStringLiteral("报错");

} // namespace

QVariantMap cloudResourceReloadValues(const CloudResourceSource &source, const QString &loadUrl,
    const QString &resourceUrl, int status, const QString &statusText)
{
    QVariantMap values;
    if (const QPointer<Model> model = Model::getInstance()) {
        const QVariantMap common = model->getCommonTrackParams();
        for (const QString &key : { QStringLiteral("course_id"), QStringLiteral("lesson_id") }) {
            const QVariant value = common.value(key);
            if (!value.toString().isEmpty())
                values.insert(key, value);
        }
    }
    values.insert(QStringLiteral("is_from_classroom"), source.fromClassroom);
    values.insert(QStringLiteral("user_file_id"), source.userFileId);
    values.insert(QStringLiteral("file_type"), source.fileType);
    values.insert(QStringLiteral("error_type"), kErrorType);
    if (status != -1)
        values.insert(QStringLiteral("error_status_code"), status);
    if (!statusText.isEmpty())
        values.insert(QStringLiteral("error_info"), statusText);
    values.insert(QStringLiteral("load_url"), loadUrl);
    if (!resourceUrl.isEmpty())
        values.insert(QStringLiteral("resource_url"), resourceUrl);
    values.insert(QStringLiteral("retry_count"), source.retryCount);
    const QUrl page(loadUrl);
    values.insert(QStringLiteral("host_url"), page.scheme() + QStringLiteral("://") + page.host());
    return values;
}

void trackCloudResourceReload(const CloudResourceSource &source, const QString &loadUrl, const QString &resourceUrl,
    int status, const QString &statusText)
{
    if (status == 200 || status == 404)
        return;
    KivTrack::instance()->track(
        kEventName, cloudResourceReloadValues(source, loadUrl, resourceUrl, status, statusText));
}
