/*
 * Exercises ChatTextEdit as a user would fill it: files, pictures, cloud pictures, pixmaps and
 * emoji go in, and the tests read back the objects in its document, the copies on disk, the log
 * lines and the message boxes. Source files are built in m_dir, handed to m_edit and then looked
 * up through the formats of the inserted objects. Message boxes are not shown but caught by a
 * runner that appends them to m_boxes. init() builds this state afresh for each test or data row
 * and cleanup() tears it down, so no test depends on another.
 */
#include "chat/ChatTextEdit.h"
#include "chat/EmojiTextObject.h"

#include "ChatTestHelpers.h"

#include "MessageBoxTitle.h"
#include "MessageCapture.h"
#include "ThemeMessageBox.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

// Texts the host's catalogue would give, with the placeholders of the real ones.
class ChatTexts : public QTranslator
{
public:
    // The base class counts as empty until a catalogue is loaded; the texts here come from a table
    // instead, so it has to answer for itself.
    bool isEmpty() const override { return false; }
    // An id that is not in the table gives a null string, on which Qt falls back to the id itself.
    // formatFileSize_data() relies on this when it expects "0 ID_Byte".
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        static const QHash<QByteArray, QString> texts {
            { "ID_Chat_MaximumOneSend", QStringLiteral("At most 10 items at once") },
            { "ID_Chat_EmptyFileCannotSend", QStringLiteral("%1 is empty and cannot be sent") },
            { "ID_Chat_MaxisizeOfImage", QStringLiteral("Pictures may be 25M at most") },
            { "ID_Chat_MaxisizeOfFile", QStringLiteral("Files may be %1 at most") },
            { "ID_Chat_OnlyFileCanDragAndDrop", QStringLiteral("Only files can be dropped") },
        };
        return texts.value(sourceText);
    }
};

// What a message box looked like when the editor wanted to show it. The values are copied because
// the box itself is gone by the time a test compares them.
struct ShownBox {
    int theme;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QWidget *parent;
    // Number of objects in the document when the box came up, which tells whether a message was
    // given before or after an insertion.
    int objectsAtThatTime;
};

QByteArray gifBytes()
{
    // A 1x1 GIF; Qt writes none itself.
    return QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACH5BAAAAAAALAAAAAABAAEAAAICRAEAOw==");
}

} // namespace

class TestChatTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and, where a _data function
    // exists, around each of its rows.
    void init();
    void cleanup();

    void insertUrlsLimits_data();
    void insertUrlsLimits();
    void messagesComeInOrderOncePerBatch();
    void elevenUrlsAreCutToTen();
    void elevenCloudPicturesAreCutToTen();
    void objectLimit();
    void emojiDoNotCount();
    void pictureByContent_data();
    void pictureByContent();
    void gifBecomesFileCard();
    void pictureIsCopiedAndScaled();
    void undecodablePictureGoesInWithoutSize();
    void pixmapIsSavedAndInserted();
    void cloudPicturesCarryIds();
    void cloudPicturesStopAtFirstRefusal();
    void failedCopyIsLogged();
    void fileCardIsDrawnAndSaved();
    void sameFileOnlyOnceInFirstParagraph();
    void nothingIsInsertedWithoutTemporaryFolder();
    void removedTemporaryFolderIsMadeAgain();
    void temporaryFolderIsPrivateAndGoesWithEditor();
    void emojiObject();
    void emojiIsPainted();
    void textTypedAfterObjectIsPlain();
    void isEmpty();
    void formatFileSize_data();
    void formatFileSize();
    void newFileName();
    void resourceNames();
    void addImageResource();

private:
    QString makeFile(const QString &name, qint64 size, const QByteArray &head = QByteArray());
    QString makePicture(const QString &name, const QSize &size = QSize(40, 30), qint64 padTo = 0);

    ChatTexts m_texts;
    QList<ShownBox> m_boxes;
    // Holds the source files of the running test; QTemporaryDir deletes the folder with its
    // contents when it is reset.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owned by the fixture. A test may delete it early if it also sets the pointer to null, as
    // cleanup() deletes it again.
    ChatTextEdit *m_edit = nullptr;
};

void TestChatTextEdit::initTestCase()
{
    QCoreApplication::installTranslator(&m_texts);
}

void TestChatTextEdit::init()
{
    // The name differs from the "KivChat-" prefix of the editor's own temporary folder, so a copy
    // can be told from its source by its path.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sources-XXXXXX"));
    QVERIFY(m_dir->isValid());
    m_boxes.clear();
    m_edit = new ChatTextEdit;
    m_edit->resize(400, 120);
    // Stands in for running the box: the call returns Ok at once, so nothing waits for a click.
    // Count and order of m_boxes are those of the boxes the editor asked for.
    KivMessageBox::setRunner([this](KivMessageBox &box) {
        m_boxes.append({ box.theme(), box.windowTitle(), box.text(), box.standardButtons(),
            box.standardButton(box.defaultButton()), box.parentWidget(), countObjects(m_edit->document()) });
        return QMessageBox::Ok;
    });
}

void TestChatTextEdit::cleanup()
{
    // The runner reads m_edit, so it is removed before the editor is deleted.
    KivMessageBox::setRunner(nullptr);
    delete m_edit;
    m_edit = nullptr;
    m_dir.reset();
}

// Writes the head and then sets the length, so a file of 500 MiB is made without writing its
// content. The part after the head reads as zeros. The size must not be below the head's length,
// or the head is cut off.
QString TestChatTextEdit::makeFile(const QString &name, qint64 size, const QByteArray &head)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    // The helper returns a path, so it cannot use QVERIFY, which returns without a value; a
    // failure ends the whole run instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size() || !file.resize(size))
        qFatal("cannot create %s", qPrintable(path));
    return path;
}

QString TestChatTextEdit::makePicture(const QString &name, const QSize &size, qint64 padTo)
{
    const QByteArray png = pngBytes(size);
    // Zeros after the PNG data leave the picture readable while the file reaches the wanted size.
    // With padTo 0 the file is just the PNG; with 25 MiB it has exactly that length.
    return makeFile(name, qMax<qint64>(padTo, png.size()), png);
}

// insertedKind is the kind number of the one object expected, or 0 if nothing may go in. An empty
// message means that no box may appear.
void TestChatTextEdit::insertUrlsLimits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("allowImage");
    QTest::addColumn<bool>("allowFile");
    QTest::addColumn<int>("insertedKind");
    QTest::addColumn<QString>("message");

    // Both limits are inclusive: 500 * 1024 * 1024 = 524288000 bytes still pass and one byte more
    // is refused. For pictures the border is 25 * 1024 * 1024 = 26214400 bytes.
    const qint64 fileLimit = 500LL * 1024 * 1024;
    const qint64 pictureLimit = 25LL * 1024 * 1024;
    const QString tooLargeFile = QStringLiteral("Files may be 500M at most");
    const QString tooLargePicture = QStringLiteral("Pictures may be 25M at most");
    const QString empty = QStringLiteral("data.bin is empty and cannot be sent");
    const QString folder = QStringLiteral("Only files can be dropped");

    QTest::newRow("file-500MiB") << "file" << fileLimit << true << true << 3 << QString();
    QTest::newRow("file-500MiB+1") << "file" << fileLimit + 1 << true << true << 0 << tooLargeFile;
    // With files switched off, a file is dropped without a word, even one that would otherwise get
    // the size or the empty-file message.
    QTest::newRow("file-too-large-files-off") << "file" << fileLimit + 1 << true << false << 0 << QString();
    QTest::newRow("file-files-off") << "file" << qint64(10) << true << false << 0 << QString();
    // Switching pictures off has no effect on a file whose content is not a picture.
    QTest::newRow("file-pictures-off") << "file" << qint64(10) << false << true << 3 << QString();
    QTest::newRow("empty-file") << "file" << qint64(0) << true << true << 0 << empty;
    QTest::newRow("empty-file-files-off") << "file" << qint64(0) << true << false << 0 << QString();
    QTest::newRow("picture-25MiB") << "picture" << pictureLimit << true << true << 1 << QString();
    QTest::newRow("picture-25MiB+1") << "picture" << pictureLimit + 1 << true << true << 0 << tooLargePicture;
    // A picture is not turned into a file card when pictures are off, although files are allowed.
    // The size 0 leaves the PNG at its natural length.
    QTest::newRow("picture-pictures-off") << "picture" << qint64(0) << false << true << 0 << QString();
    QTest::newRow("picture-too-large-pictures-off") << "picture" << pictureLimit + 1 << false << true << 0 << QString();
    QTest::newRow("picture-files-off") << "picture" << qint64(0) << true << false << 1 << QString();
    // A folder falls under the file switch: it gets a message only while files are allowed.
    QTest::newRow("folder") << "folder" << qint64(0) << true << true << 0 << folder;
    QTest::newRow("folder-files-off") << "folder" << qint64(0) << true << false << 0 << QString();
}

void TestChatTextEdit::insertUrlsLimits()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(bool, allowImage);
    QFETCH(bool, allowFile);
    QFETCH(int, insertedKind);
    QFETCH(QString, message);

    QString path;
    if (kind == QLatin1String("file")) {
        path = makeFile(QStringLiteral("data.bin"), size);
    } else if (kind == QLatin1String("picture")) {
        path = makePicture(QStringLiteral("photo.png"), QSize(40, 30), size);
    } else {
        path = m_dir->filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(path));
    }

    m_edit->setLight(false);
    m_edit->setIsAllowImage(allowImage);
    m_edit->setIsAllowFile(allowFile);
    // insertUrls() may shorten the list it is given, so it needs a variable and not a temporary.
    QList<QUrl> urls { QUrl::fromLocalFile(path) };
    m_edit->insertUrls(urls);

    // The total is checked first and the kind after it, so a second object of another kind would
    // be noticed as well.
    QCOMPARE(countObjects(m_edit->document()), insertedKind ? 1 : 0);
    if (insertedKind)
        QCOMPARE(countObjects(m_edit->document(), insertedKind), 1);
    // A quiet row is done here; the rest looks at the one box the other rows must have produced.
    if (message.isEmpty()) {
        QVERIFY(m_boxes.isEmpty());
        return;
    }
    QCOMPARE(m_boxes.size(), 1);
    const ShownBox &box = m_boxes.first();
    QCOMPARE(box.text, message);
    // Theme 0 belongs to the setLight(false) above; messagesComeInOrderOncePerBatch() checks the
    // light counterpart, 1.
    QCOMPARE(box.theme, 0);
    QCOMPARE(box.title, KivUtils::getMessageBoxTitle(QMessageBox::Information));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The runner looks up the button of box.defaultButton(); as the editor sets none, the result
    // is NoButton.
    QCOMPARE(box.defaultButton, QMessageBox::NoButton);
    QCOMPARE(box.parent, m_edit);
}

void TestChatTextEdit::messagesComeInOrderOncePerBatch()
{
    // 600 MiB lies above the file limit of 500 MiB, as the 30 MiB below lie above the picture
    // limit of 25 MiB. Two of each are in the batch, yet each message may come only once.
    const qint64 big = 600LL * 1024 * 1024;
    const QString folder = m_dir->filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    QList<QUrl> urls {
        QUrl::fromLocalFile(folder),
        QUrl::fromLocalFile(makeFile(QStringLiteral("huge1.bin"), big)),
        QUrl::fromLocalFile(makePicture(QStringLiteral("huge1.png"), QSize(8, 8), 30LL * 1024 * 1024)),
        QUrl::fromLocalFile(makeFile(QStringLiteral("empty.txt"), 0)),
        QUrl::fromLocalFile(makePicture(QStringLiteral("huge2.png"), QSize(8, 8), 30LL * 1024 * 1024)),
        QUrl::fromLocalFile(makeFile(QStringLiteral("notes.txt"), 12)),
        QUrl::fromLocalFile(makeFile(QStringLiteral("huge2.bin"), big)),
    };
    m_edit->setLight(true);
    m_edit->insertUrls(urls);

    // Of the seven addresses only notes.txt is fit to be sent.
    QCOMPARE(countObjects(m_edit->document(), ChatTextEdit::FileObject), 1);
    QStringList texts;
    for (const ShownBox &box : qAsConst(m_boxes)) {
        texts.append(box.text);
        QCOMPARE(box.theme, 1);
    }
    // The order is fixed and not that of the list: the folder comes first in the batch but its
    // message last. Too large pictures are reported before too large files, though huge1.bin
    // precedes huge1.png.
    QCOMPARE(texts,
        (QStringList { QStringLiteral("empty.txt is empty and cannot be sent"),
            QStringLiteral("Pictures may be 25M at most"), QStringLiteral("Files may be 500M at most"),
            QStringLiteral("Only files can be dropped") }));
    // The empty file is reported at once, before the later card goes in.
    QCOMPARE(m_boxes.first().objectsAtThatTime, 0);
    // The other messages wait for the end of the batch, when the card for notes.txt is already in.
    QCOMPARE(m_boxes.at(1).objectsAtThatTime, 1);
}

void TestChatTextEdit::elevenUrlsAreCutToTen()
{
    QList<QUrl> urls;
    // Different names and sizes above zero, so that none of the files is refused as a repeat or as
    // empty and only the number of them matters.
    for (int i = 0; i < 11; ++i)
        urls.append(QUrl::fromLocalFile(makeFile(QStringLiteral("file%1.bin").arg(i), 100 + i)));
    // Copied before the call, because insertUrls() cuts the caller's own list down to ten.
    const QList<QUrl> firstTen = urls.mid(0, 10);
    m_edit->setLight(false);
    m_edit->insertUrls(urls);

    QCOMPARE(urls, firstTen);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text, QStringLiteral("At most 10 items at once"));
    // This box is expected in theme 1 although setLight(false) was called, unlike the size and
    // folder messages, which follow the setting.
    QCOMPARE(m_boxes.first().theme, 1);
    // The message comes before anything is inserted; the first ten then go in all the same.
    QCOMPARE(m_boxes.first().objectsAtThatTime, 0);
    const QList<QTextCharFormat> formats = objectFormats(m_edit->document());
    QCOMPARE(formats.size(), 10);
    // Cards must stand in the document in the order of the list.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(formats.at(i).stringProperty(ChatTextEdit::FilePathProperty), firstTen.at(i).toLocalFile());
}

void TestChatTextEdit::elevenCloudPicturesAreCutToTen()
{
    QList<QUrl> urls;
    for (int i = 0; i < 11; ++i)
        urls.append(QUrl::fromLocalFile(makePicture(QStringLiteral("cloud%1.png").arg(i))));
    m_edit->setLight(false);
    // The overload with the two ids trims the list in the same way and still returns true, since
    // the ten that are left all went in.
    QVERIFY(m_edit->insertImage(urls, 7, 8));
    QCOMPARE(urls.size(), 10);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().theme, 1);
    QCOMPARE(countObjects(m_edit->document(), ChatTextEdit::CloudPictureObject), 10);
}

void TestChatTextEdit::objectLimit()
{
    // Counts the refusals: the signal is expected once for each insertion attempted on a full
    // document, and not when the tenth object goes in.
    QSignalSpy overstep(m_edit, &ChatTextEdit::fileOverstep);
    const QString picture = makePicture(QStringLiteral("p.png"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(picture)));
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(makeFile(QStringLiteral("f%1.bin").arg(i), 5))));
    QList<QUrl> cloud { QUrl::fromLocalFile(picture) };
    QVERIFY(m_edit->insertImage(cloud, 1, 2));
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::blue);
    QVERIFY(m_edit->insertImage(pixmap));
    // Four pictures, three file cards, one cloud picture and one pixmap make nine, so all four
    // ways of inserting add to one common count.
    QCOMPARE(countObjects(m_edit->document()), 9);
    QVERIFY(!m_edit->hasFileOverstep());

    // Nine take one more.
    QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(makeFile(QStringLiteral("tenth.bin"), 5))));
    // The check answers whether the document is full, so it turns true at ten and not only at
    // eleven.
    QVERIFY(m_edit->hasFileOverstep());
    QCOMPARE(overstep.count(), 0);

    // Each of the four ways in is tried once against the full document, which gives the four
    // signals counted below.
    QVERIFY(!m_edit->insertImage(QUrl::fromLocalFile(picture)));
    QVERIFY(!m_edit->insertFile(QUrl::fromLocalFile(makeFile(QStringLiteral("eleventh.bin"), 5))));
    QVERIFY(!m_edit->insertImage(pixmap));
    QVERIFY(!m_edit->insertImage(cloud, 1, 2));
    QCOMPARE(overstep.count(), 4);
    QCOMPARE(countObjects(m_edit->document()), 10);

    // An emoji still goes in when the ten places are taken.
    QVERIFY(m_edit->insertEmoji(QStringLiteral(":/emoji/images/emoji/1.svg"), QStringLiteral("[Smile]")));
    QCOMPARE(countObjects(m_edit->document(), ChatTextEdit::EmojiObject), 1);
    QVERIFY(m_boxes.isEmpty());
}

void TestChatTextEdit::emojiDoNotCount()
{
    // Twelve is more than the limit of ten, so a count that included emoji would report a full
    // document here and refuse the pictures below.
    for (int i = 0; i < 12; ++i)
        m_edit->insertEmoji(QStringLiteral(":/emoji/images/emoji/2.svg"), QStringLiteral("[Laugh]"));
    QVERIFY(!m_edit->hasFileOverstep());
    const QString picture = makePicture(QStringLiteral("p.png"));
    // The same picture may go in repeatedly, whereas a file card for the same path is refused
    // under the conditions of sameFileOnlyOnceInFirstParagraph().
    for (int i = 0; i < 10; ++i)
        QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(picture)));
    QVERIFY(m_edit->hasFileOverstep());
}

// picture is the expected answer of filterImage() and format the text it leaves in its second
// argument. Rows with exists false use a path at which no file is made.
void TestChatTextEdit::pictureByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("format");

    const QByteArray png = pngBytes(QSize(3, 3));
    QTest::newRow("png") << "a.png" << png << true << true << "png";
    // For a file that exists, its content decides and the name is ignored.
    QTest::newRow("png-named-txt") << "a.txt" << png << true << true << "png";
    QTest::newRow("png-named-jpg") << "a.jpg" << png << true << true << "png";
    // The exception to that: the suffix edt keeps a real PNG from counting as a picture, and no
    // format is reported either.
    QTest::newRow("png-named-edt") << "a.edt" << png << true << false << "";
    // A GIF is recognised, as the format shows, but is not accepted as a picture;
    // gifBecomesFileCard() shows what becomes of it.
    QTest::newRow("gif") << "a.gif" << gifBytes() << true << false << "gif";
    QTest::newRow("text-named-png") << "a.png" << QByteArray("just some words\n") << true << false << "";
    // Without a file there is no content to look at, so the suffix alone decides. It is compared
    // with its case, hence "png" passes and "PNG" does not, and the format stays empty.
    QTest::newRow("missing-png") << "gone.png" << QByteArray() << false << true << "";
    QTest::newRow("missing-webp") << "gone.webp" << QByteArray() << false << true << "";
    QTest::newRow("missing-upper-case") << "gone.PNG" << QByteArray() << false << false << "";
    QTest::newRow("missing-gif") << "gone.gif" << QByteArray() << false << false << "";
    QTest::newRow("missing-edt") << "gone.edt" << QByteArray() << false << false << "";
}

void TestChatTextEdit::pictureByContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(bool, picture);
    QFETCH(QString, format);

    const QString path = exists ? makeFile(name, content.size(), content) : m_dir->filePath(name);
    QString suffix;
    // Both overloads must give the same answer; only this one also reports the format.
    QCOMPARE(ChatTextEdit::filterImage(path, suffix), picture);
    QCOMPARE(ChatTextEdit::filterImage(path), picture);
    QCOMPARE(suffix, format);
}

void TestChatTextEdit::gifBecomesFileCard()
{
    const QString gif = makeFile(QStringLiteral("moving.gif"), gifBytes().size(), gifBytes());
    QList<QUrl> urls { QUrl::fromLocalFile(gif) };
    m_edit->insertUrls(urls);
    QCOMPARE(countObjects(m_edit->document(), ChatTextEdit::FileObject), 1);
    // Asked for directly as a picture, the GIF is refused; only insertUrls() falls back to a card.
    QVERIFY(!m_edit->insertImage(QUrl::fromLocalFile(gif)));
}

void TestChatTextEdit::pictureIsCopiedAndScaled()
{
    // The name says text but the content is a PNG. The copy checked below must therefore end in
    // .png, taken from the content and not from the source's name.
    const QString source = makePicture(QStringLiteral("tall.txt"), QSize(100, 200));
    // Taken before the insertion, so the time in the copy's name must not lie before it.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(source)));

    const QList<QTextCharFormat> formats = objectFormats(m_edit->document());
    QCOMPARE(formats.size(), 1);
    const QTextImageFormat format = formats.first().toImageFormat();
    QCOMPARE(format.property(ChatTextEdit::KindProperty).toInt(), int(ChatTextEdit::PictureObject));
    QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignMiddle);
    // The source of 100 x 200 is scaled to a height of 53 with its proportions kept: 100 * 53 /
    // 200 = 26.5, of which 26 remain as the width.
    QCOMPARE(format.height(), 53.0);
    QCOMPARE(format.width(), 26.0);

    const QUrl copy(format.name());
    QVERIFY(copy.isLocalFile());
    const QFileInfo copyInfo(copy.toLocalFile());
    QVERIFY(copyInfo.exists());
    QVERIFY(copyInfo.absoluteFilePath() != QFileInfo(source).absoluteFilePath());
    QVERIFY(copyInfo.absolutePath().startsWith(QDir::tempPath() + QStringLiteral("/KivChat-")));
    QVERIFY2(QRegularExpression(QStringLiteral("^TemBrix_\\d{14}_\\d{3}\\.png$")).match(copyInfo.fileName()).hasMatch(),
        qPrintable(copyInfo.fileName()));
    // Skips the eight characters of "TemBrix_" and takes the fourteen digits of the time. As these
    // have a fixed width from year down to second, comparing them as text compares the times.
    QVERIFY(copyInfo.fileName().mid(8, 14) >= before);

    // The document holds the scaled image under the address of the copy, so drawing does not need
    // the full-size file.
    const QImage registered = m_edit->document()->resource(QTextDocument::ImageResource, copy).value<QImage>();
    QCOMPARE(registered.size(), QSize(26, 53));
    QCOMPARE(registered.pixelColor(10, 10), QColor(Qt::red));
    QVERIFY(m_edit->hasFocus() || !m_edit->isVisible());
}

void TestChatTextEdit::undecodablePictureGoesInWithoutSize()
{
    // A PNG signature with nothing after it: an image by content that no reader decodes.
    const QByteArray broken = pngBytes(QSize(2, 2)).left(16);
    const QString source = makeFile(QStringLiteral("broken.png"), broken.size(), broken);
    QVERIFY(ChatTextEdit::filterImage(source));
    // Installed before the insertion so that a warning about the failed decoding would be caught.
    MessageCapture capture;
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(source)));
    const QTextImageFormat format = objectFormats(m_edit->document()).value(0).toImageFormat();
    QCOMPARE(format.property(ChatTextEdit::KindProperty).toInt(), int(ChatTextEdit::PictureObject));
    // With no decoded image there is no size to store, and unset width and height read as 0. The
    // copy on disk is still made.
    QCOMPARE(QSizeF(format.width(), format.height()), QSizeF(0, 0));
    QVERIFY(QFileInfo::exists(QUrl(format.name()).toLocalFile()));
    // A null argument must be accepted without a log line; the capture is still running for that
    // reason.
    ChatTextEdit::setupSvgTextObject(nullptr);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestChatTextEdit::pixmapIsSavedAndInserted()
{
    // A null pixmap is refused outright.
    QVERIFY(!m_edit->insertImage(QPixmap()));
    QPixmap pixmap(30, 20);
    pixmap.fill(Qt::green);
    QVERIFY(m_edit->insertImage(pixmap));

    const QTextImageFormat format = objectFormats(m_edit->document()).value(0).toImageFormat();
    QCOMPARE(format.property(ChatTextEdit::KindProperty).toInt(), int(ChatTextEdit::PictureObject));
    QCOMPARE(QSizeF(format.width(), format.height()), QSizeF(30, 20));
    const QString copy = QUrl(format.name()).toLocalFile();
    // The number in brackets appears only if the name was already taken, in the pattern
    // newFileName() checks.
    QVERIFY(QRegularExpression(QStringLiteral("/TemBrix_\\d{14}_\\d{3}(\\(\\d+\\))?\\.jpg$")).match(copy).hasMatch());
    // Confirms that the content is JPEG too, and not only the suffix.
    QCOMPARE(QImageReader(copy).format(), QByteArray("jpeg"));
}

void TestChatTextEdit::cloudPicturesCarryIds()
{
    QList<QUrl> urls { QUrl::fromLocalFile(makePicture(QStringLiteral("a.png"))),
        QUrl::fromLocalFile(makePicture(QStringLiteral("b.png"))) };
    // The largest value 64 bits can hold, 2^64 - 1. It would come back changed if the id were
    // narrowed to 32 bits or passed through a double.
    const quint64 fileId = Q_UINT64_C(18446744073709551615);
    QVERIFY(m_edit->insertImage(urls, fileId, 42));
    const QList<QTextCharFormat> formats = objectFormats(m_edit->document());
    QCOMPARE(formats.size(), 2);
    for (const QTextCharFormat &format : formats) {
        QCOMPARE(format.property(ChatTextEdit::KindProperty).toInt(), int(ChatTextEdit::CloudPictureObject));
        QCOMPARE(format.property(ChatTextEdit::CloudFileIdProperty).toULongLong(), fileId);
        QCOMPARE(format.property(ChatTextEdit::ShareUidProperty).toULongLong(), quint64(42));
    }
    // An empty list counts as success, as nothing in it was refused.
    QList<QUrl> none;
    QVERIFY(m_edit->insertImage(none, 1, 1));
}

void TestChatTextEdit::cloudPicturesStopAtFirstRefusal()
{
    QList<QUrl> urls { QUrl::fromLocalFile(makePicture(QStringLiteral("a.png"))),
        QUrl::fromLocalFile(makeFile(QStringLiteral("b.doc"), 10)),
        QUrl::fromLocalFile(makePicture(QStringLiteral("c.png"))) };
    // a.png goes in, b.doc is refused and ends the loop, so c.png is not tried. What went in
    // before the refusal stays, which leaves one object.
    QVERIFY(!m_edit->insertImage(urls, 1, 2));
    QCOMPARE(countObjects(m_edit->document()), 1);
}

void TestChatTextEdit::failedCopyIsLogged()
{
    MessageCapture capture;
    // filterImage() takes a missing file named .png for a picture, so the call gets as far as
    // copying and fails there.
    const QUrl missing = QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("gone.png")));
    QVERIFY(!m_edit->insertImage(missing));
    QCOMPARE(capture.problems().size(), 1);
    const QString line = capture.problems().first();
    // The line names both source and target. The target's name holds the current time, so the
    // comparison stops at the start of its address.
    QVERIFY2(line.startsWith(QStringLiteral("generate tmp file failed, url: ") + missing.toString()
                 + QStringLiteral("  new url: file://")),
        qPrintable(line));
    QCOMPARE(countObjects(m_edit->document()), 0);
    QVERIFY(m_boxes.isEmpty());
}

void TestChatTextEdit::fileCardIsDrawnAndSaved()
{
    MessageCapture capture;
    // The name is meant to be too long for the card, which has to keep its fixed size anyway. The
    // 1536 bytes are a size formatFileSize() gives as 1.50 KB.
    const QString source = makeFile(QStringLiteral("report-with-a-rather-long-name-for-the-card.pdf"), 1536);
    QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(source)));

    const QTextImageFormat format = objectFormats(m_edit->document()).value(0).toImageFormat();
    QCOMPARE(format.property(ChatTextEdit::KindProperty).toInt(), int(ChatTextEdit::FileObject));
    QCOMPARE(format.stringProperty(ChatTextEdit::FilePathProperty), source);
    QCOMPARE(QSizeF(format.width(), format.height()), QSizeF(270, 50));
    QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignMiddle);
    const QFileInfo card(QUrl(format.name()).toLocalFile());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+(\\(\\d+\\))?\\.jpg$")).match(card.fileName()).hasMatch());
    QVERIFY(card.absolutePath().startsWith(QDir::tempPath() + QStringLiteral("/KivChat-")));
    // The pixel sizes and positions below are checked for this ratio of 1.
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("ratio is: 1")));
    KIV_VERIFY_NO_PROBLEMS(capture);

    const QImage image(card.absoluteFilePath());
    QCOMPARE(image.size(), QSize(270, 50));
    // JPEG does not keep colours exactly, so each channel may differ by up to 23.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
    };
    // The middle of the top edge, where the card's light grey border runs.
    QVERIFY(near(image.pixelColor(135, 0), QColor(0xE5, 0xE5, 0xE5)));
    // The name and size leave dark pixels right of the icon box.
    int dark = 0;
    // Counts pixels in the area from x 50 to 259 and y 10 to 39; each comparison adds 1 when it is
    // true.
    for (int y = 10; y < 40; ++y)
        for (int x = 50; x < 260; ++x)
            dark += image.pixelColor(x, y).lightness() < 100;
    QVERIFY(dark > 50);
    // The document shows the card from its file.
    QCOMPARE(m_edit->document()->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>().size(),
        QSize(270, 50));
}

void TestChatTextEdit::sameFileOnlyOnceInFirstParagraph()
{
    const QUrl file = QUrl::fromLocalFile(makeFile(QStringLiteral("twice.bin"), 9));
    QVERIFY(m_edit->insertFile(file));
    // The second card for one path is refused, and without a message box.
    QVERIFY(!m_edit->insertFile(file));
    QCOMPARE(countObjects(m_edit->document()), 1);
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(!m_edit->insertFile(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("absent.bin")))));

    // Only the first paragraph is searched for the card.
    m_edit->clear();
    // The line break puts the cursor into a second paragraph, so both cards go in there and the
    // first paragraph holds only text.
    m_edit->insertPlainText(QStringLiteral("see below\n"));
    QVERIFY(m_edit->insertFile(file));
    QVERIFY(m_edit->insertFile(file));
    QCOMPARE(countObjects(m_edit->document()), 2);
}

void TestChatTextEdit::nothingIsInsertedWithoutTemporaryFolder()
{
    // Both sources are made before TMPDIR is changed, so the failures below can only come from the
    // editor's own folder.
    const QString file = makeFile(QStringLiteral("card.bin"), 9);
    const QString picture = makePicture(QStringLiteral("p.png"));
    const QByteArray tmp = qgetenv("TMPDIR");
    // No folder can be created under /proc, which makes the editor's temporary folder fail.
    // QDir::tempPath() reads the variable anew on each call, so the change takes effect at once.
    qputenv("TMPDIR", "/proc");
    MessageCapture capture;
    // The results are kept in variables and checked later: a failing QVERIFY leaves the function
    // at once, and TMPDIR would stay changed for the tests after this one.
    const bool cardInserted = m_edit->insertFile(QUrl::fromLocalFile(file));
    const bool pictureInserted = m_edit->insertImage(QUrl::fromLocalFile(picture));
    QPixmap pixmap(3, 3);
    pixmap.fill(Qt::red);
    const bool pixmapInserted = m_edit->insertImage(pixmap);
    // If TMPDIR was not set before, it is now empty, which Qt treats like unset.
    qputenv("TMPDIR", tmp);

    QVERIFY(!cardInserted);
    QVERIFY(!pictureInserted);
    QVERIFY(!pixmapInserted);
    QCOMPARE(countObjects(m_edit->document()), 0);
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("cannot create temporary folder:")));
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("generate tmp file failed, new url: ")));
    QVERIFY(m_boxes.isEmpty());

    // Once the temporary folder can be made again, so can cards.
    QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(file)));
}

void TestChatTextEdit::removedTemporaryFolderIsMadeAgain()
{
    QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(makeFile(QStringLiteral("first.bin"), 9))));
    // The editor's folder is not asked for directly but taken from the path of the inserted card.
    const QString folder
        = QFileInfo(QUrl(objectFormats(m_edit->document()).value(0).toImageFormat().name()).toLocalFile())
              .absolutePath();
    // Deletes the folder while the editor is still in use, as a clean-up of the system's temporary
    // files might do.
    QVERIFY(QDir(folder).removeRecursively());

    QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(makeFile(QStringLiteral("second.bin"), 9))));
    // The first object is still in the document although its file is gone, so the new card is the
    // second one.
    const QFileInfo card(QUrl(objectFormats(m_edit->document()).value(1).toImageFormat().name()).toLocalFile());
    QVERIFY(card.exists());
    QVERIFY(card.absolutePath() != folder);
}

void TestChatTextEdit::temporaryFolderIsPrivateAndGoesWithEditor()
{
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(makePicture(QStringLiteral("p.png")))));
    QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(makeFile(QStringLiteral("f.bin"), 3))));
    const QList<QTextCharFormat> formats = objectFormats(m_edit->document());
    const QString folder = QFileInfo(QUrl(formats.at(0).toImageFormat().name()).toLocalFile()).absolutePath();
    // Pictures and cards of one editor share a folder.
    QCOMPARE(QFileInfo(QUrl(formats.at(1).toImageFormat().name()).toLocalFile()).absolutePath(), folder);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Masks out the owner's rights; what is left must be nothing, so no other account can read the
    // copies.
    QCOMPARE(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());

    // Lives until the end of the function, so its folder must still be there after m_edit has
    // gone.
    ChatTextEdit other;
    QVERIFY(other.insertImage(QUrl::fromLocalFile(makePicture(QStringLiteral("q.png")))));
    const QString otherFolder
        = QFileInfo(QUrl(objectFormats(other.document()).value(0).toImageFormat().name()).toLocalFile()).absolutePath();
    QVERIFY(otherFolder != folder);

    delete m_edit;
    // cleanup() deletes the pointer as well; null makes that harmless.
    m_edit = nullptr;
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo::exists(otherFolder));
}

void TestChatTextEdit::emojiObject()
{
    m_edit->setEmojiSize(EmoteManager::EmojiSmall);
    m_edit->insertPlainText(QStringLiteral("hi "));
    QVERIFY(m_edit->insertEmoji(QStringLiteral(":/emoji/images/emoji/1.svg"), QStringLiteral("[Smile]")));
    // A new size applies to emoji inserted from now on. The first one must keep its 17 x 17, as
    // the size is stored in each emoji's own format.
    m_edit->setEmojiSize(EmoteManager::EmojiMedium);
    QVERIFY(m_edit->insertEmoji(QStringLiteral(":/emoji/images/emoji/4.svg"), QStringLiteral("[难过]")));

    // "hi " has three characters, each emoji takes one, and the paragraph end that every document
    // has makes six. The cursor stands before that end, at 5.
    QCOMPARE(m_edit->document()->characterCount(), 6);
    QCOMPARE(m_edit->textCursor().position(), 5);
    const QList<QTextCharFormat> formats = objectFormats(m_edit->document());
    QCOMPARE(formats.size(), 2);
    QCOMPARE(formats.at(0).objectType(), ChatTextEdit::kEmojiObjectType);
    // The bare number is checked beside the constant so that a change of the constant shows up. It
    // is one above QTextFormat::UserObject, the start of the range Qt leaves to programs.
    QCOMPARE(formats.at(0).objectType(), 4097);
    QCOMPARE(formats.at(0).property(ChatTextEdit::KindProperty).toInt(), int(ChatTextEdit::EmojiObject));
    QCOMPARE(formats.at(0).stringProperty(ChatTextEdit::EmojiShortProperty), QStringLiteral("[Smile]"));
    QCOMPARE(
        formats.at(0).stringProperty(ChatTextEdit::EmojiPathProperty), QStringLiteral(":/emoji/images/emoji/1.svg"));
    QCOMPARE(formats.at(0).property(ChatTextEdit::EmojiSizeProperty).toSize(), QSize(17, 17));
    QCOMPARE(formats.at(0).verticalAlignment(), QTextCharFormat::AlignBottom);
    QCOMPARE(formats.at(1).property(ChatTextEdit::EmojiSizeProperty).toSize(), QSize(19, 19));
    QCOMPARE(m_edit->document()->characterAt(3), QChar(QChar::ObjectReplacementCharacter));

    EmojiTextObject renderer;
    // The renderer takes the size from the format, so layout reserves the same 17 x 17 that was
    // stored on insertion.
    QCOMPARE(renderer.intrinsicSize(m_edit->document(), 3, formats.at(0)), QSizeF(17, 17));
}

void TestChatTextEdit::emojiIsPainted()
{
    MessageCapture capture;
    // A white background without a border, so that yellow pixels in the corner examined below come
    // from the emoji and not from the style.
    m_edit->setStyleSheet(QStringLiteral("QTextEdit{background:white;border:none;}"));
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));
    m_edit->insertEmoji(QStringLiteral(":/emoji/images/emoji/1.svg"), QStringLiteral("[Smile]"));
    // A path with no picture behind it must be drawn without any log line, which the check at the
    // end covers.
    m_edit->insertEmoji(QStringLiteral(":/emoji/images/emoji/none.svg"), QStringLiteral("[None]"));
    const QImage shot = m_edit->viewport()->grab().toImage();
    int yellow = 0;
    // Looks at the top left 60 x 40 pixels, where the first line with both emoji lies.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Yellow means much red and green and little blue; white fails on the blue part and
            // dark text on the red.
            yellow += c.red() > 200 && c.green() > 150 && c.blue() < 120;
        }
    QVERIFY2(yellow > 100, qPrintable(QString::number(yellow)));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestChatTextEdit::textTypedAfterObjectIsPlain()
{
    // Set before the objects go in, to show that the colour of the text comes back after them.
    m_edit->setTextColor(Qt::blue);
    m_edit->insertEmoji(QStringLiteral(":/emoji/images/emoji/1.svg"), QStringLiteral("[Smile]"));
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(makePicture(QStringLiteral("p.png")))));
    QTest::keyClicks(m_edit, QStringLiteral("ok"));

    QCOMPARE(m_edit->toPlainText().right(2), QStringLiteral("ok"));
    QCOMPARE(countObjects(m_edit->document()), 2);
    QTextCursor cursor(m_edit->document());
    // A cursor reports the format of the character before it. Emoji and picture take one place
    // each, then come "o" and "k", so position 4 gives the format of the "k".
    cursor.setPosition(4);
    QVERIFY(!cursor.charFormat().isImageFormat());
    QCOMPARE(cursor.charFormat().objectType(), int(QTextFormat::NoObject));
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::blue));
}

void TestChatTextEdit::isEmpty()
{
    QVERIFY(m_edit->isEmpty());
    // Spaces, tabs and line breaks alone do not count as content.
    m_edit->setPlainText(QStringLiteral("  \n\t \n"));
    QVERIFY(m_edit->isEmpty());
    m_edit->setPlainText(QStringLiteral(" a "));
    QVERIFY(!m_edit->isEmpty());
    m_edit->clear();
    m_edit->insertEmoji(QStringLiteral(":/emoji/images/emoji/1.svg"), QStringLiteral("[Smile]"));
    // An emoji stands in the text as a replacement character, which is no white space, so an
    // editor holding nothing else is not empty.
    QVERIFY(!m_edit->isEmpty());
}

// Up to 1023 of a unit the value stays in that unit, and anything above moves to the next.
// ChatTexts has no entry for ID_Byte and ID_Infinite, so these ids appear as they are.
void TestChatTextEdit::formatFileSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("expected");

    const qint64 KiB = 1024;
    const qint64 MiB = KiB * 1024;
    const qint64 GiB = MiB * 1024;
    const qint64 TiB = GiB * 1024;
    const qint64 PiB = TiB * 1024;
    QTest::newRow("0") << qint64(0) << "0 ID_Byte";
    QTest::newRow("1023") << qint64(1023) << "1023 ID_Byte";
    QTest::newRow("1024") << KiB << "1.00 KB";
    QTest::newRow("1536") << qint64(1536) << "1.50 KB";
    QTest::newRow("1023KiB") << 1023 * KiB << "1023.00 KB";
    // One byte past the border already changes the unit: 1047553 / 1048576 is about 0.999, which
    // two decimals show as 1.00 MB.
    QTest::newRow("1023KiB+1") << 1023 * KiB + 1 << "1.00 MB";
    QTest::newRow("1MiB-1") << MiB - 1 << "1.00 MB";
    QTest::newRow("500MiB") << 500 * MiB << "500.00 MB";
    QTest::newRow("1023MiB") << 1023 * MiB << "1023.00 MB";
    QTest::newRow("1023MiB+1") << 1023 * MiB + 1 << "1.00 GB";
    QTest::newRow("1023GiB") << 1023 * GiB << "1023.00 GB";
    QTest::newRow("1023GiB+1") << 1023 * GiB + 1 << "1.00 TB";
    QTest::newRow("1023TiB") << 1023 * TiB << "1023.00 TB";
    QTest::newRow("1023TiB+1") << 1023 * TiB + 1 << "1.00 PB";
    QTest::newRow("1023PiB") << 1023 * PiB << "1023.00 PB";
    // A whole TiB is added here and not one byte, because a double of this magnitude cannot tell a
    // single byte apart.
    QTest::newRow("past-PB") << 1023 * PiB + TiB << "ID_Infinite";
    // The largest qint64 is just under 8192 PiB and thus also past the last unit.
    QTest::newRow("max") << std::numeric_limits<qint64>::max() << "ID_Infinite";
}

void TestChatTextEdit::formatFileSize()
{
    QFETCH(qint64, size);
    QFETCH(QString, expected);
    QCOMPARE(ChatTextEdit::formatFileSize(size), expected);
}

void TestChatTextEdit::newFileName()
{
    const QString fresh = m_dir->filePath(QStringLiteral("fresh.png"));
    // A free name comes back unchanged. The function only picks a name and creates nothing, hence
    // the files made by hand here.
    QCOMPARE(ChatTextEdit::newFileName(fresh), fresh);
    const QString taken = makeFile(QStringLiteral("a.png"), 1);
    QCOMPARE(ChatTextEdit::newFileName(taken), m_dir->filePath(QStringLiteral("a(1).png")));
    makeFile(QStringLiteral("a(1).png"), 1);
    // Counting starts again from the given name, so the result is a(2).png and not a(1)(1).png.
    QCOMPARE(ChatTextEdit::newFileName(taken), m_dir->filePath(QStringLiteral("a(2).png")));
    const QString archive = makeFile(QStringLiteral("a.tar.gz"), 1);
    // Only the parts before the first and after the last dot are kept, so ".tar" drops out of the
    // new name. The a(1).png from above does not matter, since the full name is compared.
    QCOMPARE(ChatTextEdit::newFileName(archive), m_dir->filePath(QStringLiteral("a(1).gz")));
}

void TestChatTextEdit::resourceNames()
{
    QCOMPARE(ChatTextEdit::urlToResourceName(QStringLiteral("/tmp/a.png")), QStringLiteral("qrc:///tmp/a.png"));
    // A name that already has the prefix is left alone, so applying the function twice does no
    // harm. The reverse function below likewise leaves a plain path as it is.
    QCOMPARE(ChatTextEdit::urlToResourceName(QStringLiteral("qrc:///tmp/a.png")), QStringLiteral("qrc:///tmp/a.png"));
    QCOMPARE(ChatTextEdit::resourceNameToUrl(QStringLiteral("qrc:///tmp/a.png")), QStringLiteral("/tmp/a.png"));
    QCOMPARE(ChatTextEdit::resourceNameToUrl(QStringLiteral("/tmp/a.png")), QStringLiteral("/tmp/a.png"));
}

void TestChatTextEdit::addImageResource()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    // Nothing exists at this path; the image is passed in and the address only serves to form the
    // name.
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/somewhere/pic.png"));
    m_edit->addImageResource(file, image);
    const QVariant stored
        = m_edit->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc:///somewhere/pic.png")));
    QCOMPARE(stored.value<QImage>(), image);

    const QUrl other = QUrl::fromLocalFile(QStringLiteral("/somewhere/null.png"));
    // A null image must not be registered, so looking up its name gives an invalid value.
    m_edit->addImageResource(other, QImage());
    QVERIFY(!m_edit->document()
                 ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc:///somewhere/null.png")))
                 .isValid());
}

QTEST_MAIN(TestChatTextEdit)
#include "tst_chattextedit.moc"
