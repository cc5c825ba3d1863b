#pragma once

#include "EmoteManager.h"
#include "kivwidgets_global.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFormat>
#include <QUrl>

#include <functional>
#include <memory>

class QMimeData;
class QTemporaryDir;
class QTextDocumentFragment;
class QXmlStreamWriter;

// The chat input: text with inline emoji, pictures and file cards. Every
// object is one character whose format carries its kind and data in user
// properties; pictures and cards are backed by copies in a private
// temporary folder that lives as long as the editor.
class KIVWIDGETS_EXPORT ChatTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    enum ObjectKind {
        PictureObject = 1,
        EmojiObject = 2,
        FileObject = 3,
        LineBreakPictureObject = 4,
        CloudFileObject = 7,
        CloudPictureObject = 8,
        MessageQuoteObject = 9,
    };

    enum ObjectProperty {
        KindProperty = QTextFormat::UserProperty + 1,
        EmojiShortProperty = QTextFormat::UserProperty + 2,
        FilePathProperty = QTextFormat::UserProperty + 3,
        EmojiPathProperty = QTextFormat::UserProperty + 6,
        EmojiSizeProperty = QTextFormat::UserProperty + 7,
        MessageIdProperty = QTextFormat::UserProperty + 9,
        MessageTypeProperty = QTextFormat::UserProperty + 10,
        MessageContentProperty = QTextFormat::UserProperty + 11,
        MessageExtraProperty = QTextFormat::UserProperty + 12,
        CloudFileIdProperty = QTextFormat::UserProperty + 13,
        ShareUidProperty = QTextFormat::UserProperty + 14,
    };

    static constexpr int kEmojiObjectType = QTextFormat::UserObject + 1;
    // Pictures, cloud pictures and file cards one message may hold together.
    static constexpr int kMaxFileObjects = 10;
    // URLs handled from one drop or paste.
    static constexpr int kMaxUrlsAtOnce = 10;
    static constexpr qint64 kMaxFileBytes = 500LL * 1024 * 1024;
    static constexpr qint64 kMaxPictureBytes = 25LL * 1024 * 1024;
    static constexpr int kMaxPictureHeight = 53;
    // Cursor positions the document may hold.
    static constexpr int kMaxLength = 2048;

    explicit ChatTextEdit(QWidget *parent = nullptr);
    explicit ChatTextEdit(const QString &text, QWidget *parent = nullptr);
    ~ChatTextEdit() override;

    void setIsAllowImage(bool allow) { m_allowImage = allow; }
    bool isAllowImage() const { return m_allowImage; }
    void setIsAllowFile(bool allow) { m_allowFile = allow; }
    bool isAllowFile() const { return m_allowFile; }
    // Chooses the look of the editor's message boxes.
    void setLight(bool light) { m_light = light; }
    bool isLight() const { return m_light; }
    void setIsInClassRoom(bool inClassRoom) { m_inClassRoom = inClassRoom; }
    bool InClassRoom() const { return m_inClassRoom; }
    void setRate(double rate) { m_rate = rate; }
    // Size of the emoji inserted from now on.
    void setEmojiSize(EmoteManager::EmojiSize size) { m_emojiSize = size; }
    void setUseEnterSendFlagGetter(std::function<bool()> getter) { m_enterSendGetter = std::move(getter); }

    // The language emoji short codes are written in when content is copied.
    static void setUiLocaleLang(const QLocale &locale) { s_uiLocaleLang = locale; }
    static QLocale s_uiLocaleLang;

    // Makes the document paint catalogue emoji.
    static void setupSvgTextObject(QTextDocument *doc);

    bool insertImage(const QUrl &url);
    bool insertImage(const QPixmap &pixmap);
    // Cloud pictures, each given by a local copy, sharing the cloud ids.
    // More than ten URLs are cut to ten.
    bool insertImage(QList<QUrl> &urls, quint64 fileId, quint64 shareUid);
    bool insertFile(const QUrl &url);
    // Dropped or pasted files and pictures, with their limits and messages.
    // More than ten URLs are cut to ten.
    void insertUrls(QList<QUrl> &urls);
    bool insertEmoji(const QString &path, const QString &fake);
    void addImageResource(const QUrl &url, const QImage &image);

    bool isEmpty() const;
    // True when the limit of pictures and file cards is reached.
    bool hasFileOverstep() const;

    static bool filterImage(const QString &path);
    // format receives the suffix the picture's copy gets.
    static bool filterImage(const QString &path, QString &format);
    static QString newFileName(const QString &path);
    static QString formatFileSize(qint64 size);
    static QString urlToResourceName(const QString &name);
    static QString resourceNameToUrl(const QString &name);

    // The rich clipboard document: "EditElement" children of a
    // "KivRichEditFormat" root, written with auto-formatting.
    static void writeRichText(QXmlStreamWriter &writer, QString &plainText, const QTextDocumentFragment &fragment);
    static void writeCData(QXmlStreamWriter &writer, const QString &text);
    static void writeEmoji(QXmlStreamWriter &writer, const QString &fake, const QString &path);
    static void writeImage(QXmlStreamWriter &writer, const QString &name);
    static void writeFile(QXmlStreamWriter &writer, const QString &name, const QString &filePath);
    static void writeCFile(QXmlStreamWriter &writer, quint64 msgID, int msgType, const QString &content,
        const QString &extra, const QString &iconPath, const QString &fileName, quint64 fileSize, const QString &desc);
    // The whole document for fragment; plainText receives its plain form.
    static QString richTextDocument(const QTextDocumentFragment &fragment, QString &plainText);

    // Reads a rich document at the cursor, as one undo step.
    void insertRichText(const QString &xml);
    // Plain text whose English short codes become emoji.
    void insertMsgContent(const QString &text);

    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

signals:
    void sendMessage();
    // An insertion was refused because the limit of objects is reached.
    void fileOverstep();
    void focusChanged(bool isFocusIn);
    // The user is typing or clicked into the editor.
    void inputActived();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private slots:
    void onTextChanged();

private:
    struct Change {
        int position = -1;
        int added = 0;
    };

    void setup();
    QTextCharFormat emojiFormat(const QString &path, const QString &fake) const;
    int countObjects(int kind) const;
    void readRichText(const QString &xml, QTextCursor &cursor);
    void readCData(QTextCursor &cursor, const QString &text);
    void readEmoji(QTextCursor &cursor, const QString &fake, const QString &path);
    void readImage(QTextCursor &cursor, const QString &path);
    void readFile(QTextCursor &cursor, const QString &path, const QString &filePath);
    // The caller keeps the card count below the limit.
    void readCFile(QTextCursor &cursor, quint64 msgID, int msgType, const QString &content, const QString &extra,
        const QString &iconPath, const QString &fileName, quint64 fileSize, const QString &desc);
    void readRichImage(const QMimeData *source);
    bool hasMsgQuote() const;
    void cleanupTempFiles();
    QMimeData *copySelection();
    QString copiedPictureName(int index);
    bool acceptsUrls(const QMimeData *source) const;
    void removeMessageQuote();
    void skipMessageQuote(QTextCursor::MoveOperation move);
    bool hasFile(const QUrl &url) const;
    QString temporaryFolder();
    QString pictureCopyName(const QString &suffix);
    QString cardName();
    QSize pictureBox(const QSize &pictureSize, qreal ratio) const;
    bool copyPicture(const QUrl &url, QImage &picture, QUrl &copyUrl);
    QTextImageFormat pictureFormat(const QImage &picture, const QUrl &copyUrl, QTextImageFormat format);
    void insertPicture(const QImage &picture, const QUrl &copyUrl, const QTextImageFormat &format);
    bool fileCardFormat(const QUrl &url, QTextImageFormat &format);
    void cutToUrlLimit(QList<QUrl> &urls);
    void insertObject(const QTextCharFormat &format);
    void showInformation(bool light, const QString &text);

    bool m_allowImage = true;
    bool m_allowFile = true;
    bool m_light = true;
    bool m_inClassRoom = false;
    double m_rate = 1.0;
    EmoteManager::EmojiSize m_emojiSize = EmoteManager::EmojiLarge;
    std::function<bool()> m_enterSendGetter;
    QStringList m_tempFiles;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    // Milliseconds stamp of the last copy's pictures; never used twice.
    qint64 m_lastCopyStamp = 0;
    Change m_lastChange;
    bool m_cutting = false;
};
