#include "ChatTextEdit.h"
#include "ChatTextEdit_p.h"
#include "EmojiTextObject.h"
#include "KivLogging_p.h"

#include "basic/TrId.h"

#include "KivUtils.h"
#include "MessageBoxTitle.h"
#include "ThemeMessageBox.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

using namespace ChatObjects;

namespace {

const QStringList &pictureSuffixes()
{
    static const QStringList suffixes { QStringLiteral("jpg"), QStringLiteral("jpe"), QStringLiteral("jpeg"),
        QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("webp") };
    return suffixes;
}

const QString kResourceScheme = QStringLiteral("qrc://");

QString withArgument(const char *textId, const QString &argument)
{
    return trId(textId).replace(QLatin1String("%1"), argument);
}

} // namespace

QImage ChatObjects::drawCard(qreal ratio, const QString &name, const QString &lower, int iconWidth,
    const std::function<void(QPainter &, const QRect &)> &paintIcon)
{
    const auto scaled = [ratio](int length) { return int(length * ratio); };
    QImage card(scaled(270), scaled(50), QImage::Format_RGB32);
    card.fill(Qt::white);
    qCInfo(lcKivChat) << "ratio is:" << ratio;

    QPainter painter(&card);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(QColor(QStringLiteral("#E5E5E5")), ratio));
    painter.drawRect(card.rect());

    const QRect inner = card.rect().adjusted(scaled(10), scaled(10), -scaled(10), -scaled(10));
    paintIcon(painter, QRect(inner.left(), inner.top(), scaled(iconWidth), inner.height()));

    QFont font = painter.font();
    font.setPixelSize(scaled(12));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int textLeft = scaled(iconWidth) + scaled(10);
    const QRect nameBox = inner.adjusted(textLeft, 0, 0, -inner.height() / 2);
    painter.drawText(nameBox, Qt::AlignTop | Qt::AlignLeft,
        painter.fontMetrics().elidedText(name, Qt::ElideMiddle, nameBox.width()));
    const QRect lowerBox = inner.adjusted(textLeft, inner.height() / 2, 0, 0);
    painter.drawText(lowerBox, Qt::AlignBottom | Qt::AlignLeft, lower);
    return card;
}

QLocale ChatTextEdit::s_uiLocaleLang = QLocale::c();

ChatTextEdit::ChatTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setup();
}

ChatTextEdit::ChatTextEdit(const QString &text, QWidget *parent) : QTextEdit(text, parent)
{
    setup();
}

ChatTextEdit::~ChatTextEdit()
{
    cleanupTempFiles();
}

void ChatTextEdit::setup()
{
    connect(this, &QTextEdit::textChanged, this, &ChatTextEdit::onTextChanged);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        m_lastChange = { position, added };
    });
    setupSvgTextObject(document());
}

void ChatTextEdit::setupSvgTextObject(QTextDocument *doc)
{
    if (!doc)
        return;
    auto *emoji = new EmojiTextObject;
    emoji->setParent(doc);
    doc->documentLayout()->registerHandler(kEmojiObjectType, emoji);
}

QString ChatTextEdit::temporaryFolder()
{
    // Made again when it could not be made before or has been removed since.
    if (!m_tempDir || !m_tempDir->isValid() || !QFileInfo(m_tempDir->path()).isDir()) {
        // Owner-only and unpredictable, unlike names straight in the shared folder.
        m_tempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/KivChat-XXXXXX"));
        if (!m_tempDir->isValid()) {
            qCWarning(lcKivChat).noquote() << "cannot create temporary folder:" << m_tempDir->errorString();
            return QString();
        }
    }
    return m_tempDir->path();
}

QString ChatTextEdit::pictureCopyName(const QString &suffix)
{
    const QString folder = temporaryFolder();
    if (folder.isEmpty())
        return QString();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss_zzz"));
    return newFileName(QStringLiteral("%1/%2_%3.%4").arg(folder, QStringLiteral("TemBrix"), stamp, suffix));
}

QString ChatTextEdit::cardName()
{
    const QString folder = temporaryFolder();
    if (folder.isEmpty())
        return QString();
    return newFileName(QStringLiteral("%1/%2.jpg").arg(folder).arg(QDateTime::currentSecsSinceEpoch()));
}

QSize ChatTextEdit::pictureBox(const QSize &pictureSize, qreal ratio) const
{
    return QSize(int(width() * ratio), int(qMin(kMaxPictureHeight, pictureSize.height()) * ratio));
}

void ChatTextEdit::insertObject(const QTextCharFormat &format)
{
    QTextCursor cursor = textCursor();
    const QTextCharFormat textFormat = insertObjectAt(cursor, format);
    setTextCursor(cursor);
    setCurrentCharFormat(textFormat);
    setFocus();
    ensureCursorVisible();
}

QTextImageFormat ChatTextEdit::pictureFormat(const QImage &picture, const QUrl &copyUrl, QTextImageFormat format)
{
    const qreal ratio = picture.devicePixelRatio();
    document()->addResource(QTextDocument::ImageResource, copyUrl, picture);
    format.setName(copyUrl.toString());
    format.setWidth(picture.width() / ratio);
    format.setHeight(picture.height() / ratio);
    return format;
}

void ChatTextEdit::insertPicture(const QImage &picture, const QUrl &copyUrl, const QTextImageFormat &format)
{
    QTextImageFormat object = pictureFormat(picture, copyUrl, format);
    object.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    insertObject(object);
}

bool ChatTextEdit::copyPicture(const QUrl &url, QImage &picture, QUrl &copyUrl)
{
    QString format;
    if (!filterImage(url.toLocalFile(), format))
        return false;
    if (hasFileOverstep()) {
        emit fileOverstep();
        return false;
    }
    const QString copyName = pictureCopyName(format);
    copyUrl = QUrl::fromLocalFile(copyName);
    if (copyName.isEmpty() || !QFile::copy(url.toLocalFile(), copyName)) {
        qCWarning(lcKivChat).noquote() << "generate tmp file failed, url:" << url.toString()
                                       << " new url:" << copyUrl.toString();
        return false;
    }

    const qreal ratio = KivUtils::screenDeviceRatio(this);
    QImageReader reader(copyName);
    const QSize fullSize = reader.size();
    reader.setScaledSize(fullSize.scaled(pictureBox(fullSize, ratio), Qt::KeepAspectRatio));
    picture = reader.read();
    picture.setDevicePixelRatio(ratio);
    return true;
}

bool ChatTextEdit::insertImage(const QUrl &url)
{
    QImage picture;
    QUrl copyUrl;
    if (!copyPicture(url, picture, copyUrl))
        return false;
    insertPicture(picture, copyUrl, imageObjectFormat(PictureObject));
    return true;
}

bool ChatTextEdit::insertImage(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return false;
    if (hasFileOverstep()) {
        emit fileOverstep();
        return false;
    }
    const QString copyName = pictureCopyName(QStringLiteral("jpg"));
    const QUrl copyUrl = QUrl::fromLocalFile(copyName);
    if (copyName.isEmpty() || !pixmap.save(copyName, "JPG", 100)) {
        qCWarning(lcKivChat).noquote() << "generate tmp file failed, new url:" << copyUrl.toString();
        return false;
    }

    const qreal ratio = KivUtils::screenDeviceRatio(this);
    const QImage saved(copyName);
    QImage picture = saved.scaled(pictureBox(saved.size(), ratio), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    insertPicture(picture, copyUrl, imageObjectFormat(PictureObject));
    return true;
}

void ChatTextEdit::cutToUrlLimit(QList<QUrl> &urls)
{
    if (urls.size() <= kMaxUrlsAtOnce)
        return;
    // Always in the light look, whatever the editor's.
    showInformation(true, trId("ID_Chat_MaximumOneSend"));
    urls.erase(urls.begin() + kMaxUrlsAtOnce, urls.end());
}

bool ChatTextEdit::insertImage(QList<QUrl> &urls, quint64 fileId, quint64 shareUid)
{
    cutToUrlLimit(urls);
    for (const QUrl &url : qAsConst(urls)) {
        QImage picture;
        QUrl copyUrl;
        if (!copyPicture(url, picture, copyUrl))
            return false;
        QTextImageFormat format = imageObjectFormat(CloudPictureObject);
        format.setProperty(CloudFileIdProperty, fileId);
        format.setProperty(ShareUidProperty, shareUid);
        insertPicture(picture, copyUrl, format);
    }
    return true;
}

bool ChatTextEdit::fileCardFormat(const QUrl &url, QTextImageFormat &format)
{
    const QFileInfo file(url.toLocalFile());
    if (!file.exists() || hasFile(url))
        return false;
    if (hasFileOverstep()) {
        emit fileOverstep();
        return false;
    }

    const qreal ratio = devicePixelRatioF();
    const QImage card = drawCard(
        ratio, file.fileName(), formatFileSize(file.size()), 30, [&file](QPainter &painter, const QRect &box) {
            QFileIconProvider().icon(file).paint(&painter, box, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        });
    const QString name = cardName();
    const QUrl cardUrl = QUrl::fromLocalFile(name);
    // A card without its picture would show an empty box.
    if (name.isEmpty() || !card.save(name, "jpg")) {
        qCWarning(lcKivChat).noquote() << "generate tmp file failed, new url:" << cardUrl.toString();
        return false;
    }

    format = imageObjectFormat(FileObject);
    format.setProperty(FilePathProperty, url.toLocalFile());
    format.setName(cardUrl.toString());
    format.setWidth(card.width() / ratio);
    format.setHeight(card.height() / ratio);
    return true;
}

bool ChatTextEdit::insertFile(const QUrl &url)
{
    QTextImageFormat format;
    if (!fileCardFormat(url, format))
        return false;
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    insertObject(format);
    return true;
}

void ChatTextEdit::insertUrls(QList<QUrl> &urls)
{
    cutToUrlLimit(urls);

    bool folderMet = false;
    bool fileTooLarge = false;
    bool pictureTooLarge = false;
    for (const QUrl &url : qAsConst(urls)) {
        const QFileInfo info(url.toLocalFile());
        if (info.isDir()) {
            folderMet = true;
            continue;
        }
        if (!filterImage(info.filePath())) {
            if (!m_allowFile)
                continue;
            if (info.size() <= 0)
                showInformation(m_light, withArgument("ID_Chat_EmptyFileCannotSend", info.fileName()));
            else if (info.size() <= kMaxFileBytes)
                insertFile(url);
            else
                fileTooLarge = true;
            continue;
        }
        if (!m_allowImage)
            continue;
        if (info.size() <= kMaxPictureBytes)
            insertImage(url);
        else
            pictureTooLarge = true;
    }

    if (pictureTooLarge)
        showInformation(m_light, trId("ID_Chat_MaxisizeOfImage"));
    if (fileTooLarge)
        showInformation(
            m_light, withArgument("ID_Chat_MaxisizeOfFile", QStringLiteral("%1M").arg(kMaxFileBytes >> 20)));
    if (folderMet && m_allowFile)
        showInformation(m_light, trId("ID_Chat_OnlyFileCanDragAndDrop"));
}

QTextCharFormat ChatTextEdit::emojiFormat(const QString &path, const QString &fake) const
{
    QTextCharFormat format;
    format.setObjectType(kEmojiObjectType);
    format.setProperty(KindProperty, EmojiObject);
    format.setProperty(EmojiShortProperty, fake);
    format.setProperty(EmojiPathProperty, path);
    format.setProperty(EmojiSizeProperty, EmoteManager::emojiSize(m_emojiSize));
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return format;
}

bool ChatTextEdit::insertEmoji(const QString &path, const QString &fake)
{
    insertObject(emojiFormat(path, fake));
    return true;
}

void ChatTextEdit::addImageResource(const QUrl &url, const QImage &image)
{
    if (image.isNull())
        return;
    document()->addResource(QTextDocument::ImageResource, QUrl(urlToResourceName(url.toLocalFile())), image);
}

bool ChatTextEdit::isEmpty() const
{
    static const QRegularExpression blanks(QStringLiteral("[\t\n ]"));
    return document()->isEmpty() || document()->toPlainText().remove(blanks).isEmpty();
}

int ChatTextEdit::countObjects(int kind) const
{
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat()
                && objectKind(fragment.charFormat()) == kind)
                count += fragment.length();
        }
    }
    return count;
}

bool ChatTextEdit::hasFileOverstep() const
{
    return countObjects(PictureObject) + countObjects(FileObject) + countObjects(CloudPictureObject) >= kMaxFileObjects;
}

bool ChatTextEdit::hasFile(const QUrl &url) const
{
    const QString path = url.toLocalFile();
    for (auto it = document()->firstBlock().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isImageFormat() && objectKind(format) == FileObject
            && format.stringProperty(FilePathProperty) == path)
            return true;
    }
    return false;
}

void ChatTextEdit::showInformation(bool light, const QString &text)
{
    const QString title = KivUtils::getMessageBoxTitle(QMessageBox::Information);
    if (light)
        ThemeMessageBox<1>::information(this, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    else
        ThemeMessageBox<0>::information(this, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

bool ChatTextEdit::filterImage(const QString &path)
{
    QString format;
    return filterImage(path, format);
}

bool ChatTextEdit::filterImage(const QString &path, QString &format)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix == QLatin1String("edt"))
        return false;
    if (!info.exists())
        return pictureSuffixes().contains(suffix);

    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchContent);
    if (!type.name().startsWith(QLatin1String("image/")))
        return false;
    format = type.suffixes().contains(suffix) ? suffix : type.preferredSuffix();
    return pictureSuffixes().contains(type.preferredSuffix());
}

QString ChatTextEdit::newFileName(const QString &path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    for (int n = 1;; ++n) {
        const QString candidate
            = QStringLiteral("%1/%2(%3).%4").arg(info.path(), info.baseName()).arg(n).arg(info.suffix());
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString ChatTextEdit::formatFileSize(qint64 size)
{
    if (size < 1024)
        return QStringLiteral("%1 %2").arg(size).arg(trId("ID_Byte"));
    static const struct {
        double divisor;
        const char *unit;
    } units[] = {
        { 1024.0, "KB" },
        { 1048576.0, "MB" },
        { 1073741824.0, "GB" },
        { 1073741824.0 * 1024, "TB" },
        { 1073741824.0 * 1048576, "PB" },
    };
    const double value = double(size);
    for (const auto &unit : units) {
        const double scaled = value / unit.divisor;
        if (std::ceil(scaled) < 1024)
            return QStringLiteral("%1 %2").arg(QString::number(scaled, 'f', 2), QLatin1String(unit.unit));
    }
    return trId("ID_Infinite");
}

QString ChatTextEdit::urlToResourceName(const QString &name)
{
    return name.startsWith(kResourceScheme) ? name : kResourceScheme + name;
}

QString ChatTextEdit::resourceNameToUrl(const QString &name)
{
    return name.startsWith(kResourceScheme) ? name.mid(kResourceScheme.size()) : name;
}
