#include "GlobalWebBridge.h"
#include "GlobalWebBridge_p.h"
#include "KivLogging_p.h"

#include "CoreEngine.h"
#include "FileTransferState.h"
#include "KivBaseUtils.h"
#include "KivNetworkAccessManager.h"
#include "KivPixmapHelper.h"
#include "KivSettings.h"
#include "KivUtilsWeb.h"
#include "KivWebView.h"
#include "Model.h"
#include "PageFileSaver.h"
#include "basic/TrId.h"
#include "tips/SimpleMessagePopup.h"

#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPixmap>

#include <optional>

const QString GlobalWebBridge::kClipboardMarkerFormat = QStringLiteral("Vestro_Desktop_Format");
const QByteArray GlobalWebBridge::kClipboardMarker = QByteArrayLiteral("KivClientCopied");

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

const QString kMimeType = QStringLiteral("mimeType");
const QString kBase64Data = QStringLiteral("base64Data");

// A page's picture, or a null one. Oversized text and pictures that declare
// more pixels than the client decodes are refused before decoding.
QPixmap pagePicture(const QJsonObject &request)
{
    const QString base64 = requestText(request, kBase64Data);
    if (base64.size() > PageFileSaver::kMaxContentBytes) {
        qCWarning(lcKivWeb) << "GlobalWebBridge: refused a picture of" << base64.size() << "Base64 characters";
        return QPixmap();
    }
    QByteArray bytes = QByteArray::fromBase64(base64.mid(base64.indexOf(QLatin1Char(',')) + 1).toLatin1());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    const QSize most = KivPixmapHelper::getMaxPixSize();
    if (declared.width() > most.width() || declared.height() > most.height()) {
        qCWarning(lcKivWeb) << "GlobalWebBridge: refused a picture of" << declared;
        return QPixmap();
    }
    const QPixmap picture = KivUtils::loadFromBase64(base64);
    if (picture.isNull())
        qCWarning(lcKivWeb) << "Failed to load image from Base64 data";
    return picture;
}

bool isImageRequest(const QJsonObject &request)
{
    return request.value(kMimeType).toString().startsWith(QLatin1String("image"));
}

// Nothing for a request that is no picture; else its picture, null when broken.
std::optional<QPixmap> imagePicture(const QJsonObject &request)
{
    if (!isImageRequest(request))
        return std::nullopt;
    return pagePicture(request);
}

} // namespace

void GlobalWebBridge::showFileNotice(const char *textId)
{
    SimpleMessagePopup::popupSimpleMessage(trId(textId), kFileNoticeMs, viewWidget(), 0);
}

void GlobalWebBridge::writeToClipboard(const QString &data)
{
    if (!pageTrusted("writeToClipboard"))
        return;
    const QJsonObject request = KivBaseUtils::stringToJsonObject(data);
    const QString mimeType = request.value(kMimeType).toString();
    const bool image = isImageRequest(request);
    if (!image && !mimeType.startsWith(QLatin1String("text")))
        return;
    auto content = std::make_unique<QMimeData>();
    if (image) {
        const QPixmap picture = pagePicture(request);
        if (picture.isNull())
            return;
        content->setImageData(picture.toImage());
    } else {
        content->setText(requestText(request, QStringLiteral("text")));
    }
    if (request.value(QStringLiteral("clientIgnore")).toVariant().toInt() == 1)
        content->setData(kClipboardMarkerFormat, kClipboardMarker);
    QGuiApplication::clipboard()->setMimeData(content.release(), QClipboard::Clipboard);
    showFileNotice("ID_CopiedSuccessfully");
}

void GlobalWebBridge::writeBase64ToLocal(const QString &data)
{
    if (!pageTrusted("writeBase64ToLocal"))
        return;
    const QJsonObject request = KivBaseUtils::stringToJsonObject(data);
    const std::optional<QPixmap> picture = imagePicture(request);
    if (!picture)
        return;
    if (picture->isNull()) {
        showFileNotice("ID_SAVEFAILED");
        return;
    }
    KivSettings *settings = KivSettings::instance();
    const QString folder = settings->getSaveAsFilesPath();
    QDir().mkpath(folder);
    // Only a plain name from the page: the proposal stays in the save-as folder.
    const QString fileName = PageFileSaver::plainFileName(requestText(request, QStringLiteral("fileName")));
    const QString suffix = QFileInfo(fileName).suffix();
    QWidget *view = viewWidget();
    QWidget *parent = view && view->parentWidget() ? view->parentWidget() : view;
    QString path = QFileDialog::getSaveFileName(
        parent, trId("ID_SaveFile"), folder + QLatin1Char('/') + fileName, QStringLiteral(" (*.%1)").arg(suffix));
    if (path.isEmpty())
        return;
    path = PageFileSaver::withExpectedSuffix(path, suffix);
    if (!picture->save(path)) {
        qCWarning(lcKivWeb).noquote() << "Failed to save image from Base64 data" << path;
        showFileNotice("ID_SAVEFAILED");
        return;
    }
    qCInfo(lcKivWeb).noquote() << "Save image to" << path;
    showFileNotice("ID_SaveSuccessfully");
}

void GlobalWebBridge::insertBase64ToClassroom(const QString &data)
{
    if (!pageTrusted("insertBase64ToClassroom"))
        return;
    const std::optional<QPixmap> picture = imagePicture(KivBaseUtils::stringToJsonObject(data));
    if (!picture)
        return;
    const QPointer<Model> model = Model::getInstance();
    // Outside a classroom there is no board to put it on.
    if (picture->isNull() || !model) {
        showFileNotice("ID_InsertImageToBlackboardFailed");
        return;
    }
    emit model->signalInsertImageToClassroom(*picture);
    showFileNotice("ID_InsertImageToBlackboardSucessed");
}

void GlobalWebBridge::download(const QString &url, const QString &)
{
    if (!pageTrusted("download"))
        return;
    // Files may come from the service's storage hosts, so any web address will
    // do; other schemes (file:, data:, ...) would read or write local things.
    const QUrl asked(url);
    const QUrl address(KivBaseUtils::urlSplicing({ KivEngine::CoreEngine::instance()->serverBaseAddress(), url }));
    if (!(asked.isRelative() || isWebAddress(asked)) || !isWebAddress(address)) {
        qCWarning(lcKivWeb).noquote() << "GlobalWebBridge: download refused an address with scheme" << asked.scheme();
        return;
    }
    const QString named = KivUtils::getQueryValueFromUrl(address, QStringLiteral("n"));
    const QString fileName
        = PageFileSaver::plainFileName(named.isEmpty() ? address.fileName(QUrl::FullyDecoded) : named);
    const QString path = kivAskDownloadPath(viewWidget(), fileName, tr("Save File"), tr("%1 Files"), tr("All Files"));
    if (path.isEmpty())
        return;
    const QString full = address.toString(QUrl::FullyEncoded);
    KivNetworkAccessManager::addWhilteUrl(full);
    emit FileTransferState::instance()->signalAddDownloadFile(full, path, QString(), 0, QString(), QString());
}
