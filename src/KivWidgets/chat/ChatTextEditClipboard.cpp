/*
 * Moves message content between the editor and the clipboard. Copying walks the selection block by
 * block, writes an XML document and its plain text side by side, and adds pictures and files as
 * image data and URLs. Pasting picks the richest form on offer; a rich document is parsed into
 * elements, and readRichText hands them one by one to a reader that inserts at a shared cursor.
 * Message text with emoji codes takes the same road, as it is first written as such a document.
 * Copies share a list of temporary pictures and a time stamp, and the old pictures are removed
 * before new ones are named.
 */
#include "ChatTextEdit.h"
#include "ChatTextEdit_p.h"
#include "KivLogging_p.h"
#include "RichClipboardFormat.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QXmlStreamWriter>

using namespace ChatObjects;

namespace {

// On Windows, Qt offers native clipboard formats under names of this pattern; insertFromMimeData
// looks for this one and the next together.
const QString kPngWindowsMime = QStringLiteral("application/x-qt-windows-mime;value=\"PNG\"");
const QString kJfifWindowsMime = QStringLiteral("application/x-qt-windows-mime;value=\"JFIF\"");
// Icons of cloud files are small SVG files; anything larger is not drawn.
constexpr qint64 kMaxIconBytes = 1024 * 1024;

// Leaves the element open: the caller adds its attributes first, then children or text, and closes
// it with writeEndElement().
void startElement(QXmlStreamWriter &writer, int type)
{
    writer.writeStartElement(QStringLiteral("EditElement"));
    writer.writeAttribute(QStringLiteral("type"), QString::number(type));
}

// The local file a name or path of the rich document stands for.
QString localPathOf(const QString &path)
{
    const QUrl url(path);
    if (url.isLocalFile())
        return url.toLocalFile();
    return QDir::isAbsolutePath(path) && !path.startsWith(QLatin1Char(':')) ? path : QString();
}

// Real text, not the text form Qt makes up for a URL list.
bool hasOwnText(const QMimeData *source)
{
    const QStringList formats = source->formats();
    // Matching the prefix also finds names with parameters, such as "text/plain;charset=utf-8".
    return std::any_of(formats.cbegin(), formats.cend(),
        [](const QString &format) { return format.startsWith(QLatin1String("text/plain")); });
}

// Encodes in memory, so the clipboard gets PNG or JPEG bytes without another file.
QByteArray imageBytes(const QPixmap &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

} // namespace

void ChatTextEdit::writeCData(QXmlStreamWriter &writer, const QString &text)
{
    startElement(writer, RichClipboard::TextElement);
    // Splits at every "]]>" into several sections; the reader joins them.
    writer.writeCDATA(text);
    writer.writeEndElement();
}

// On reading, the path decides whether the emoji is accepted; the short code is kept only if the
// catalogue knows it.
void ChatTextEdit::writeEmoji(QXmlStreamWriter &writer, const QString &fake, const QString &path)
{
    startElement(writer, RichClipboard::EmojiElement);
    writer.writeAttribute(QStringLiteral("path"), path);
    writer.writeAttribute(QStringLiteral("fake"), fake);
    writer.writeEndElement();
}

// Only the location travels, not the pixels, so a later paste works only while that picture file
// still exists.
void ChatTextEdit::writeImage(QXmlStreamWriter &writer, const QString &name)
{
    startElement(writer, RichClipboard::PictureElement);
    writer.writeAttribute(QStringLiteral("path"), resourceNameToUrl(name));
    writer.writeEndElement();
}

// Here path names the drawn card and filePath the real file; readFile uses only the latter.
void ChatTextEdit::writeFile(QXmlStreamWriter &writer, const QString &name, const QString &filePath)
{
    startElement(writer, RichClipboard::FileElement);
    writer.writeAttribute(QStringLiteral("path"), resourceNameToUrl(name));
    writer.writeAttribute(QStringLiteral("filePath"), filePath);
    writer.writeEndElement();
}

void ChatTextEdit::writeCFile(QXmlStreamWriter &writer, quint64 msgID, int msgType, const QString &content,
    const QString &extra, const QString &iconPath, const QString &fileName, quint64 fileSize, const QString &desc)
{
    // All attributes must be written before the child elements, since the writer can add them only
    // to a start tag that is still open. A fileSize of 0 makes readCFile show desc in place of a
    // size.
    startElement(writer, RichClipboard::CloudFileElement);
    writer.writeAttribute(QStringLiteral("msgID"), QString::number(msgID));
    writer.writeAttribute(QStringLiteral("msgType"), QString::number(msgType));
    writer.writeAttribute(QStringLiteral("iconPath"), iconPath);
    writer.writeAttribute(QStringLiteral("fileName"), fileName);
    writer.writeAttribute(QStringLiteral("fileSize"), QString::number(fileSize));
    writer.writeAttribute(QStringLiteral("desc"), desc);
    // Content and extra are free text of any length, so they become CDATA children and need no
    // escaping.
    for (const auto &child :
        { std::make_pair(QStringLiteral("msgContent"), content), std::make_pair(QStringLiteral("msgExtra"), extra) }) {
        writer.writeStartElement(child.first);
        writer.writeCDATA(child.second);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

void ChatTextEdit::writeRichText(QXmlStreamWriter &writer, QString &plainText, const QTextDocumentFragment &fragment)
{
    // A fragment can't be walked block by block itself, so it is laid out in a scratch document
    // first.
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(fragment);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            if (!part.isValid())
                continue;
            const QTextCharFormat format = part.charFormat();
            if (!format.isImageFormat() && format.objectType() == kEmojiObjectType) {
                const QString path = format.stringProperty(EmojiPathProperty);
                // Neighbouring characters with equal formats form one fragment: the same emoji
                // three times in a row arrives as one part of length 3 and must give three
                // elements.
                for (int i = 0; i < part.length(); ++i) {
                    // The plain text gets the code in the interface language, while the element
                    // keeps the code stored with the emoji.
                    plainText += EmoteManager::instance()->getShortByPath(path, s_uiLocaleLang);
                    writeEmoji(writer, format.stringProperty(EmojiShortProperty), path);
                }
            } else if (!format.isImageFormat()) {
                // replace() works in place, so it runs on a copy: line separators and no-break
                // spaces are simplified in the plain text only, and the element below keeps the
                // original characters.
                QString text = part.text();
                plainText
                    += text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' '));
                writeCData(writer, part.text());
            } else {
                for (int i = 0; i < part.length(); ++i) {
                    switch (objectKind(format)) {
                    case PictureObject:
                        writeImage(writer, format.toImageFormat().name());
                        break;
                    case FileObject:
                        writeFile(writer, format.toImageFormat().name(), format.stringProperty(FilePathProperty));
                        break;
                    // This object stands for a line break, so both forms get a newline and a paste
                    // brings back text, not a picture.
                    case LineBreakPictureObject:
                        plainText += QLatin1Char('\n');
                        writeCData(writer, QStringLiteral("\n"));
                        break;
                    // Kinds without a case here leave nothing in either form; copySelection still
                    // offers cloud pictures as image files.
                    default:
                        break;
                    }
                }
            }
        }
        // The break goes between blocks and not after the last one: paragraphs "a" and "b" give
        // "a\nb".
        if (block.next().isValid()) {
            plainText += QLatin1Char('\n');
            writeCData(writer, QStringLiteral("\n"));
        }
    }
}

// Text is appended to plainText, so the caller passes an empty string to get this fragment's text
// alone. An empty fragment still gives a document with its root element.
QString ChatTextEdit::richTextDocument(const QTextDocumentFragment &fragment, QString &plainText)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("KivRichEditFormat"));
    writeRichText(writer, plainText, fragment);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

void ChatTextEdit::insertRichText(const QString &xml)
{
    // textCursor() returns a copy; the visible cursor moves only when it is set again after the
    // reading.
    QTextCursor cursor = textCursor();
    readRichText(xml, cursor);
    setTextCursor(cursor);
    // Without this, text typed next would carry on the format of an object that the paste ended
    // with.
    setCurrentCharFormat(textFormatAfterObject(cursor.charFormat()));
}

void ChatTextEdit::insertMsgContent(const QString &text)
{
    // Brackets can't occur inside a code, so "[a[b]c" matches only "[b]" and "[a" stays text.
    static const QRegularExpression shortCode(QStringLiteral("\\[[^\\[\\]]*\\]"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
    const QLocale english(QLocale::English, QLocale::AnyCountry);

    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("KivRichEditFormat"));
    // Marks the end of the last match. For "hi [x]!" the text "hi " is written, then the code at
    // 3, from becomes 6, and the "!" is written after the loop.
    int from = 0;
    for (auto it = shortCode.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > from)
            writeCData(writer, text.mid(from, match.capturedStart() - from));
        const QString code = match.captured();
        // An empty path means that the catalogue has no such English code; the brackets then stay
        // in the message as typed.
        const QString path = EmoteManager::instance()->getPathByShort(code, english);
        if (path.isEmpty())
            writeCData(writer, code);
        else
            writeEmoji(writer, code, path);
        from = match.capturedEnd();
    }
    if (from < text.size())
        writeCData(writer, text.mid(from));
    writer.writeEndElement();
    writer.writeEndDocument();
    insertRichText(xml);
}

void ChatTextEdit::readRichText(const QString &xml, QTextCursor &cursor)
{
    // An incomplete result is still used: the elements read before the fault are inserted.
    const RichClipboard::ReadResult result = RichClipboard::read(xml);
    if (!result.complete)
        qCWarning(lcKivChat) << "rich text read up to a fault or a limit; elements kept:" << result.elements.size();

    int refusedCards = 0;
    cursor.beginEditBlock();
    for (const RichClipboard::Element &element : result.elements) {
        switch (element.type) {
        case RichClipboard::TextElement:
            readCData(cursor, element.text);
            break;
        case RichClipboard::PictureElement:
            if (!m_allowImage)
                break;
            // Checked anew for each picture, because those just inserted count too. With nine
            // objects present and three pictures pasted, the first goes in and the other two each
            // emit the signal.
            if (hasFileOverstep())
                emit fileOverstep();
            else
                readImage(cursor, element.path);
            break;
        case RichClipboard::EmojiElement:
            readEmoji(cursor, element.fake, element.path);
            break;
        case RichClipboard::FileElement:
            // A file the message already holds is skipped, and so is one past the limit; unlike
            // pictures, neither emits a signal.
            if (m_allowFile && !hasFile(QUrl::fromLocalFile(element.filePath)) && !hasFileOverstep())
                readFile(cursor, element.path, element.filePath);
            break;
        case RichClipboard::CloudFileElement:
            if (!m_allowFile)
                break;
            // Counts cloud file cards alone. With eight present and four arriving, two are
            // inserted and refusedCards ends at 2.
            if (countObjects(CloudFileObject) >= kMaxFileObjects)
                ++refusedCards;
            else
                readCFile(cursor, element.msgId, element.msgType, element.content, element.extra, element.iconPath,
                    element.fileName, element.fileSize, element.desc);
            break;
        }
    }
    cursor.endEditBlock();
    // One line for the whole paste, however many cards it brought.
    if (refusedCards > 0)
        qCWarning(lcKivChat) << "cloud file cards refused: limit reached; cards left out:" << refusedCards;
}

void ChatTextEdit::readCData(QTextCursor &cursor, const QString &text)
{
    // Inserting with the object's own format would turn the text into part of that object. A
    // newline starts a new block here, which restores the breaks written by writeRichText.
    cursor.insertText(text, textFormatAfterObject(cursor.charFormat()));
}

void ChatTextEdit::readEmoji(QTextCursor &cursor, const QString &fake, const QString &path)
{
    // The renderer loads the path: only the catalogue's own pictures go in.
    const QLocale english(QLocale::English, QLocale::AnyCountry);
    const QString catalogueShort = EmoteManager::instance()->getShortByPath(path, english);
    if (catalogueShort.isEmpty()) {
        // The path comes from the clipboard and can be of any length, so the log gets its first
        // 256 characters at most.
        qCWarning(lcKivChat).noquote() << "emoji not in the catalogue dropped:" << path.left(256);
        return;
    }
    // A code unknown to the catalogue is replaced by the English one for the same picture, so the
    // stored code can be looked up later.
    const bool knownShort = !fake.isEmpty() && EmoteManager::instance()->hasContainsShort(fake);
    insertObjectAt(cursor, emojiFormat(path, knownShort ? fake : catalogueShort));
}

void ChatTextEdit::readImage(QTextCursor &cursor, const QString &path)
{
    // Pasted pictures pass the checks of dropped ones and get a copy of their own.
    const QString local = localPathOf(path);
    const QFileInfo info(local);
    // Size is tested before the picture is decoded. The limit itself is allowed: 26,214,400 bytes
    // pass and one more is refused.
    if (local.isEmpty() || !info.isFile() || info.size() > kMaxPictureBytes) {
        qCWarning(lcKivChat).noquote() << "pasted picture refused:" << path.left(256);
        return;
    }
    QImage picture;
    QUrl copyUrl;
    // Fills picture and copyUrl; on failure nothing has been inserted yet, so the paste goes on
    // with the next element.
    if (!copyPicture(QUrl::fromLocalFile(local), picture, copyUrl))
        return;
    QTextImageFormat format = pictureFormat(picture, copyUrl, imageObjectFormat(PictureObject));
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    insertObjectAt(cursor, format);
}

void ChatTextEdit::readFile(QTextCursor &cursor, const QString &, const QString &filePath)
{
    // The card is drawn anew from the file itself, so its name and size are
    // that file's whatever picture the document names.
    const QFileInfo info(filePath);
    // A relative path would depend on the program's working folder. Empty files are refused as
    // well, while exactly 500 MiB passes.
    if (!QDir::isAbsolutePath(filePath) || !info.isFile() || info.size() <= 0 || info.size() > kMaxFileBytes) {
        qCWarning(lcKivChat).noquote() << "pasted file card refused:" << filePath.left(256);
        return;
    }
    QTextImageFormat format;
    if (!fileCardFormat(QUrl::fromLocalFile(filePath), format))
        return;
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    insertObjectAt(cursor, format);
}

void ChatTextEdit::readCFile(QTextCursor &cursor, quint64 msgID, int msgType, const QString &content,
    const QString &extra, const QString &iconPath, const QString &fileName, quint64 fileSize, const QString &desc)
{
    const qreal ratio = devicePixelRatioF();
    // The size is unsigned and clamped before the cast; a value above INT64_MAX would otherwise
    // turn negative. Zero counts as unknown and shows desc.
    const QString lower = fileSize != 0 ? formatFileSize(qint64(qMin<quint64>(fileSize, quint64(INT64_MAX)))) : desc;
    const QImage card = drawCard(ratio, fileName, lower, 20, [&iconPath, ratio](QPainter &painter, const QRect &box) {
        // Cutting three characters turns "qrc:/a.svg" into ":/a.svg", the form in which QFileInfo
        // finds resources.
        const QFileInfo icon(iconPath.startsWith(QLatin1String("qrc:")) ? iconPath.mid(3) : iconPath);
        // A missing or oversized icon leaves its place blank; the card is still inserted.
        if (!icon.isFile() || icon.size() > kMaxIconBytes)
            return;
        QSvgRenderer renderer(icon.filePath());
        // Sizes are in device pixels: a ratio of 1.5 gives 30 by 36, and in a box 60 high the icon
        // starts 12 below the top.
        const QSize size(int(20 * ratio), int(24 * ratio));
        renderer.render(&painter, QRectF(QPointF(box.left(), box.top() + (box.height() - size.height()) / 2.0), size));
    });
    const QString name = cardName();
    const QUrl cardUrl = QUrl::fromLocalFile(name);
    // Stops before the insertion, so no object points to a picture that was never written.
    if (name.isEmpty() || !card.save(name, "jpg")) {
        qCWarning(lcKivChat).noquote() << "generate tmp file failed, new url:" << cardUrl.toString();
        return;
    }
    QTextImageFormat format = imageObjectFormat(CloudFileObject);
    format.setProperty(MessageIdProperty, msgID);
    format.setProperty(MessageTypeProperty, msgType);
    format.setProperty(MessageContentProperty, content);
    format.setProperty(MessageExtraProperty, extra);
    format.setName(cardUrl.toString());
    // The image is measured in device pixels and the format in logical ones: 300 pixels at a ratio
    // of 1.5 become a width of 200.
    format.setWidth(card.width() / ratio);
    format.setHeight(card.height() / ratio);
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    insertObjectAt(cursor, format);
}

// The index tells apart the pictures of one copy, the stamp one copy from the next. copySelection
// must set the stamp first; it takes the clock or the last stamp plus one, whichever is larger, so
// two copies at 5000 get 5000 and 5001. Empty when there is no folder.
QString ChatTextEdit::copiedPictureName(int index)
{
    const QString folder = temporaryFolder();
    if (folder.isEmpty())
        return QString();
    return QStringLiteral("%1/temBrix_copied_image_%2_%3.png").arg(folder).arg(m_lastCopyStamp).arg(index);
}

// Qt declares this function const and calls it for drags and cuts too, yet it changes the list of
// temporary files, hence the cast.
QMimeData *ChatTextEdit::createMimeDataFromSelection() const
{
    // A copy replaces the temporary pictures of the previous one.
    return const_cast<ChatTextEdit *>(this)->copySelection();
}

QMimeData *ChatTextEdit::copySelection()
{
    // Comes first, so even a copy of an empty selection removes the previous pictures.
    cleanupTempFiles();

    const QTextDocumentFragment selection = textCursor().selection();
    QString plainText;
    const QString xml = richTextDocument(selection, plainText);
    // Ownership passes to the caller, which for Qt is the clipboard or the drag.
    auto *mime = new QMimeData;
    mime->setData(RichClipboard::richEditMime(), xml.toUtf8());
    mime->setText(plainText);
    // Both text forms are already set here, so an empty selection still yields a valid, empty rich
    // document.
    if (selection.isEmpty())
        return mime;

    QList<QPixmap> pictures;
    QList<QUrl> urls;
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(selection);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            // Text and emoji are complete in the two text forms; this second walk gathers only
            // what can be offered as images or files.
            if (!part.isValid() || !part.charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = part.charFormat().toImageFormat();
            const int kind = objectKind(format);
            if (kind == PictureObject || kind == CloudPictureObject) {
                const QString name = format.name();
                const QString path = name.startsWith(QLatin1String("file://")) ? QUrl(name).toLocalFile() : name;
                QPixmap picture;
                // Without a file on disk, the picture is taken from the editor's own document,
                // because the scratch document has no resources of its own.
                if (QFileInfo::exists(path))
                    picture.load(path);
                else
                    picture = QPixmap::fromImage(
                        document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>());
                if (!picture.isNull())
                    pictures.append(picture);
            } else if (kind == FileObject) {
                // A file card offers the real file, not the drawn card; one deleted since is left
                // out.
                const QString filePath = format.stringProperty(FilePathProperty);
                if (QFileInfo::exists(filePath))
                    urls.append(QUrl::fromLocalFile(filePath));
            }
        }
    }

    // Unique per copy, so a name another program still holds never gets new content.
    m_lastCopyStamp = qMax(QDateTime::currentMSecsSinceEpoch(), m_lastCopyStamp + 1);
    QStringList newTempFiles;
    for (int i = 0; i < pictures.size(); ++i) {
        const QString name = copiedPictureName(i);
        // Only pictures that were really saved are offered as URLs and remembered for removal.
        // They follow the file cards in the list.
        if (!name.isEmpty() && pictures.at(i).save(name, "PNG")) {
            urls.append(QUrl::fromLocalFile(name));
            newTempFiles.append(name);
        }
    }
    // Raw image data can hold one picture only; several are offered just as URLs.
    if (pictures.size() == 1) {
        mime->setData(QStringLiteral("image/png"), imageBytes(pictures.first(), "PNG"));
        mime->setData(QStringLiteral("image/jpeg"), imageBytes(pictures.first(), "JPEG"));
        mime->setImageData(pictures.first().toImage());
    }
    if (!urls.isEmpty()) {
        mime->setUrls(urls);
        // Replaces the text set earlier: "hi" with one file a.png becomes "hi\na.png". With more
        // URLs the text stays as it was.
        if (urls.size() == 1)
            mime->setText(plainText + QLatin1Char('\n') + QFileInfo(urls.first().toLocalFile()).fileName());
    }
    // The files must outlive this call, since other programs read them at paste time; the next
    // copy removes them.
    m_tempFiles.append(newTempFiles);
    return mime;
}

bool ChatTextEdit::acceptsUrls(const QMimeData *source) const
{
    // Either switch lets the list in as a whole; whether its entries are pictures or other files
    // isn't looked at here.
    return source->hasUrls() && (m_allowFile || m_allowImage);
}

// Qt asks this before it enables pasting or accepts a drag, so it only looks at formats and
// inserts nothing.
bool ChatTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    if (!source)
        return false;
    // QMimeData::hasText() is true for any URL list; those follow the switches.
    return hasOwnText(source) || source->hasHtml() || source->hasFormat(RichClipboard::richEditMime())
        || source->hasFormat(RichClipboard::richImageMime()) || acceptsUrls(source)
        || (m_allowImage && source->hasImage()) || source->hasFormat(QStringLiteral("image/png"))
        || source->hasFormat(QStringLiteral("image/jpeg"));
}

void ChatTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source)
        return;
    // With both switches off, a bare URL list leaves this empty, so its addresses don't slip in as
    // text.
    const QString text = hasOwnText(source) || acceptsUrls(source) ? source->text() : QString();
    const auto insertPlainText = [this, &text] {
        if (text.isEmpty())
            return;
        QTextCursor cursor = textCursor();
        // One undo step, which a cut at the length limit joins.
        cursor.beginEditBlock();
        readCData(cursor, text);
        cursor.endEditBlock();
        setTextCursor(cursor);
    };
    const auto insertImageData = [this, source] {
        if (!m_allowImage)
            return;
        QPixmap pixmap;
        // When Windows offers both formats, the JFIF bytes are decoded directly instead of the
        // image Qt has prepared.
        if (source->hasFormat(kPngWindowsMime) && source->hasFormat(kJfifWindowsMime))
            pixmap.loadFromData(source->data(kJfifWindowsMime));
        else
            pixmap = source->imageData().value<QPixmap>();
        if (!pixmap.isNull())
            insertImage(pixmap);
    };

    // The order matters: our own copies carry rich text, URLs, image data and plain text at once,
    // and testing for URLs first would paste the files and lose the text and emoji.
    if (source->hasFormat(RichClipboard::richEditMime())) {
        insertRichText(QString::fromUtf8(source->data(RichClipboard::richEditMime())));
    } else if (source->hasFormat(RichClipboard::richImageMime())) {
        readRichImage(source);
    } else if (source->hasUrls()) {
        QList<QUrl> urls = source->urls();
        // One web address is enough to stop the list from being treated as files, as when a
        // picture is dragged from a browser; the image is used then, or else the text.
        if (std::all_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); }))
            insertUrls(urls);
        else if (source->hasImage())
            insertImageData();
        else
            insertPlainText();
    } else if (source->hasImage()) {
        insertImageData();
    } else {
        insertPlainText();
    }
    setFocus();
    ensureCursorVisible();
}

void ChatTextEdit::readRichImage(const QMimeData *source)
{
    const RichClipboard::RichImage image = RichClipboard::readRichImage(source->data(RichClipboard::richImageMime()));
    // A copy of our own, because both insertion calls take the list by reference and may shorten
    // it.
    QList<QUrl> urls = source->urls();
    // Without the thumbnail mark these are ordinary local files and follow the rules of a drop.
    if (!image.isThumbnail) {
        insertUrls(urls);
        return;
    }
    // The ids are stored with the pictures, so invalid ones end the paste before anything is
    // inserted.
    if (!image.idsValid) {
        qCWarning(lcKivChat) << "cloud pictures refused: invalid ids";
        return;
    }
    if (!m_allowImage)
        return;
    // Cloud pictures from the clipboard meet the limits of dropped pictures.
    const auto refused = [](const QUrl &url) {
        const QFileInfo info(url.toLocalFile());
        return !url.isLocalFile() || !info.isFile() || info.size() > kMaxPictureBytes;
    };
    // All or nothing: the pictures share one pair of ids, so a single unsuitable URL refuses the
    // whole set.
    if (std::any_of(urls.cbegin(), urls.cend(), refused)) {
        qCWarning(lcKivChat) << "cloud pictures refused: not local pictures within the size limit";
        return;
    }
    insertImage(urls, image.fileId, image.shareUid);
}

void ChatTextEdit::cleanupTempFiles()
{
    if (m_tempFiles.isEmpty())
        return;
    for (const QString &path : qAsConst(m_tempFiles)) {
        // A file that is already gone counts as removed. One that can't be deleted is logged and
        // forgotten with the rest, so the next copy doesn't try it again.
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qCWarning(lcKivChat).noquote() << "Failed to remove temporary file:" << path;
    }
    m_tempFiles.clear();
}
