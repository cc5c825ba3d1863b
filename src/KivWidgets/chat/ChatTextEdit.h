#pragma once

#include "EmoteManager.h"
#include "kivwidgets_global.h"

#include <QLocale>
#include <QTextEdit>
#include <QTextFormat>
#include <QUrl>

#include <functional>
#include <memory>

class QTemporaryDir;

// The chat input: text with inline emoji, pictures and file cards. Every
// object is one character whose format carries its kind and data in user
// properties; pictures and cards are backed by copies in a private
// temporary folder that lives as long as the editor.
class KIVWIDGETS_EXPORT ChatTextEdit : public QTextEdit {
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

signals:
    // An insertion was refused because the limit of objects is reached.
    void fileOverstep();

private:
    bool hasFile(const QUrl &url) const;
    QString temporaryFolder();
    QString pictureCopyName(const QString &suffix);
    QString cardName();
    QSize pictureBox(const QSize &pictureSize, qreal ratio) const;
    bool copyPicture(const QUrl &url, QImage &picture, QUrl &copyUrl);
    void insertPicture(const QImage &picture, const QUrl &copyUrl, QTextImageFormat format);
    void cutToUrlLimit(QList<QUrl> &urls);
    void insertObject(const QString &objectText, const QTextCharFormat &format);
    void showInformation(bool light, const QString &text);

    bool m_allowImage = true;
    bool m_allowFile = true;
    bool m_light = true;
    bool m_inClassRoom = false;
    double m_rate = 1.0;
    EmoteManager::EmojiSize m_emojiSize = EmoteManager::EmojiLarge;
    std::function<bool()> m_enterSendGetter;
    std::unique_ptr<QTemporaryDir> m_tempDir;
};
