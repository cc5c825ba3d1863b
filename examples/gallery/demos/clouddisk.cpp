#include "GalleryRegistry.h"
#include "GallerySamples.h"

#include "clouddisk/CloudDiskFolderListDialog.h"
#include "clouddisk/KivSaveFileToCloudDlg.h"
#include "clouddisk/SaveToCloudDiskWidget.h"

#include "ThemeMessageBox.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>

namespace {

QJsonObject sampleFolder(int id, const char *name, int hasSub)
{
    return { { QStringLiteral("folderId"), id }, { QStringLiteral("folderName"), QString::fromUtf8(name) },
        { QStringLiteral("hasSub"), hasSub } };
}

} // namespace

// Tool windows are shown as their pictures: the offscreen platform warns
// about the raise() that Qt gives every tool window it shows.
QLabel *pictureOf(QWidget *window, QWidget *stage)
{
    auto *picture = new QLabel(stage);
    picture->setPixmap(window->grab());
    return picture;
}

KIV_GALLERY_DEMO("clouddisk", "SaveToCloudDiskWidget", [](QWidget *stage) -> QWidget * {
    // The gallery's sample files: with no server behind it each row ends at
    // its local preparation; the picture shows them still running.
    auto *panel = new SaveToCloudDiskWidget;
    panel->setFromData(false, 0);
    const auto prefix = QSharedPointer<CosUploadPathPrefixPod>::create(
        QStringLiteral("00"), 6, false, QString(), QString(), QString());
    for (const char *name : { "Lesson plan.txt", "Homework answers.pdf", "Class photo.jpg" })
        panel->addUploadItem(gallerySample(QString::fromUtf8(name)), 0, prefix, true);
    int share = 100;
    for (QProgressBar *bar : panel->findChildren<QProgressBar *>()) {
        bar->setValue(share);
        share -= 35;
    }
    QLabel *picture = pictureOf(panel, stage);
    // The rows live on until their preparation answers; re-parenting the
    // panel would polish its whole style sheet again.
    QObject::connect(picture, &QObject::destroyed, panel, &QObject::deleteLater);
    return picture;
});

KIV_GALLERY_DEMO("clouddisk", "CloudDiskFolderListDialog", [](QWidget *stage) -> QWidget * {
    Q_UNUSED(stage)
    // The gallery has no cloud service: the picker's own request fails at
    // once, and its message box must not stop the gallery.
    KivMessageBox::setRunner([](KivMessageBox &) { return QMessageBox::Ok; });
    auto *picker = new CloudDiskFolderListDialog(0, 0, QStringLiteral("My cloud disk"), nullptr, true, 1, 0);
    QObject::connect(picker, &QObject::destroyed, [] { KivMessageBox::setRunner(nullptr); });
    const QJsonArray folders { sampleFolder(11, "Mathematics", 1), sampleFolder(12, "Art and design", 0),
        sampleFolder(13, "Lesson recordings of the spring term", 0) };
    QMetaObject::invokeMethod(picker, "onReplyGetSubFolderList", Q_ARG(qulonglong, 0),
        Q_ARG(QJsonValue, QJsonValue(folders)), Q_ARG(int, 0), Q_ARG(int, 1), Q_ARG(QString, QString()));
    return picker;
});

KIV_GALLERY_DEMO("clouddisk", "KivSaveFileToCloudDlg", [](QWidget *stage) -> QWidget * {
    KivSaveFileToCloudDlg dialog;
    dialog.setFileName(QStringLiteral("Fractions worksheet"));
    dialog.setFileSuffix(QStringLiteral(".docx"));
    return pictureOf(&dialog, stage);
});
