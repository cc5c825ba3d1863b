/*
 * Exercises the clipboard side of ChatTextEdit: what a selection is written as, and what a paste
 * of rich text, pictures, urls or plain text becomes. init() gives each test a new editor and a
 * temporary folder, which cleanup() takes away again. Content goes in through the insert calls or
 * a QMimeData, and the result is read back from the character formats with objectFormats() and
 * countObjects(). Some data rows name files by marks such as %PIC%, which fillPaths() replaces
 * with paths in the test's folder.
 */
#include "chat/ChatTextEdit.h"
#include "chat/RichClipboardFormat.h"

#include "ChatTestHelpers.h"
#include "MessageCapture.h"
#include "ThemeMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

const QString kSmile = QStringLiteral(":/emoji/images/emoji/1.svg");

// Writes an object straight into the document, past the editor's own insert calls. No file has to
// exist and no limit applies, so a test can set up documents that a paste could not produce.
void insertObject(QTextCursor &cursor, int kind, const QString &name, const QString &filePath = QString())
{
    QTextImageFormat format;
    format.setProperty(ChatTextEdit::KindProperty, kind);
    format.setName(name);
    if (!filePath.isEmpty())
        format.setProperty(ChatTextEdit::FilePathProperty, filePath);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    // Without this reset, text inserted next through the cursor would inherit the object's format
    // and be counted as an object too.
    cursor.setCharFormat(QTextCharFormat());
}

// One kind per object in document order, so comparing two lists checks number, order and type at
// once.
QList<int> kinds(const QTextDocument *doc)
{
    QList<int> result;
    for (const QTextCharFormat &format : objectFormats(doc))
        result.append(format.property(ChatTextEdit::KindProperty).toInt());
    return result;
}

// The text of the document without its objects.
QString textOf(const QTextDocument *doc)
{
    return doc->toPlainText().remove(QChar::ObjectReplacementCharacter);
}

// Gives the declaration and root that the writer produces, so the result serves both as expected
// output and as input. Marks like %PIC% survive arg(), which replaces only a % followed by a
// digit.
QString documentWith(const QString &elements)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<KivRichEditFormat>\n%1</KivRichEditFormat>\n").arg(elements);
}

} // namespace

class TestChatClipboard : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each data row, not just each slot, so no row sees
    // the document or files of the row before.
    void init();
    void cleanup();

    void goldenDocument();
    void emptySelection();
    void cloudFileCard();
    void roundTripInOneEditor();
    void kindsNeverWrittenAreDropped();
    void readerGuards_data();
    void readerGuards();
    void malformedDocumentIsOneUndoStep();
    void declarationsRefuseTheDocument_data();
    void declarationsRefuseTheDocument();
    void cardsOverTheLimitWarnOncePerPaste();
    void forgedCardShowsItsOwnFile();
    void insertMsgContent_data();
    void insertMsgContent();
    void copyOnePicture();
    void copyTwoPictures();
    void copyOneCard();
    void temporaryPicturesGo();
    void copiesNeverReuseNames();
    void canInsertFromMimeData_data();
    void canInsertFromMimeData();
    void pastePriority_data();
    void pastePriority();
    void richImage_data();
    void richImage();

private:
    // A size of 0 or more sets the length of the file after content is written; -1 leaves it as
    // written.
    QString makeFile(const QString &name, const QByteArray &content, qint64 size = -1);
    QString fillPaths(QString xml);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Owned by the test and without a parent. It is null between cleanup() and the next init(),
    // and after temporaryPicturesGo() has deleted the editor itself.
    ChatTextEdit *m_edit = nullptr;
    // Local path of a valid PNG of 40 x 30 pixels; tests recognise it by that size.
    QString m_picture;
};

void TestChatClipboard::init()
{
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/clip-XXXXXX"));
    QVERIFY(m_dir->isValid());
    m_edit = new ChatTextEdit;
    m_edit->resize(400, 120);
    m_picture = makeFile(QStringLiteral("p.png"), pngBytes(QSize(40, 30)));
    // The runner answers Ok at once, so a message box raised during a test does not wait for a
    // user.
    KivMessageBox::setRunner([](KivMessageBox &) { return QMessageBox::Ok; });
}

void TestChatClipboard::cleanup()
{
    KivMessageBox::setRunner(nullptr);
    // The editor goes before the folder that its pictures and cards refer to. The pointer may
    // already be null here, which delete accepts.
    delete m_edit;
    m_edit = nullptr;
    m_dir.reset();
}

QString TestChatClipboard::makeFile(const QString &name, const QByteArray &content, qint64 size)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    // Resizing makes a file longer than a limit without writing all its bytes, and a PNG enlarged
    // this way still starts with its valid data. qFatal() is used because QVERIFY returns without
    // a value and so cannot stand in a function that returns a QString.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || (size >= 0 && !file.resize(size)))
        qFatal("cannot create %s", qPrintable(path));
    return path;
}

QString TestChatClipboard::fillPaths(QString xml)
{
    // The leading % keeps this mark from matching inside %BIGPIC% or %TXTPIC%. Picture marks
    // become file urls, as the path attribute holds them, while the marks for filePath become
    // plain local paths.
    xml.replace(QLatin1String("%PIC%"), QUrl::fromLocalFile(m_picture).toString());
    // The file is made before replace() runs, so it comes into being even when the text has no
    // such mark. 26214401 bytes are 25 * 1024 * 1024 plus one.
    xml.replace(QLatin1String("%BIGPIC%"),
        QUrl::fromLocalFile(makeFile(QStringLiteral("big.png"), pngBytes(QSize(4, 4)), 26214401)).toString());
    // The name ends in .png but the content is text, so a reader that went by the suffix alone
    // would take it for a picture.
    xml.replace(
        QLatin1String("%TXTPIC%"), QUrl::fromLocalFile(makeFile(QStringLiteral("notes.png"), "just text")).toString());
    xml.replace(QLatin1String("%FILE%"), makeFile(QStringLiteral("report.pdf"), "%PDF-1.4"));
    xml.replace(QLatin1String("%EMPTY%"), makeFile(QStringLiteral("empty.txt"), QByteArray()));
    xml.replace(QLatin1String("%BIGFILE%"), makeFile(QStringLiteral("huge.bin"), "x", 524288001));
    xml.replace(QLatin1String("%MISSING%"), m_dir->filePath(QStringLiteral("gone.pdf")));
    xml.replace(QLatin1String("%DIR%"), m_dir->path());
    return xml;
}

void TestChatClipboard::goldenDocument()
{
    QTextCursor cursor(m_edit->document());
    // The quote has no element in the expected document and no trace in the plain text: the output
    // starts with "ab".
    insertObject(cursor, ChatTextEdit::MessageQuoteObject, QStringLiteral("file:///quotes/q.jpg"));
    cursor.insertText(QStringLiteral("ab"));
    // insertEmoji() works at the editor's cursor, not at this one, so the position is handed over
    // before the call and fetched again after it. Otherwise the later objects would not follow the
    // emoji.
    m_edit->setTextCursor(cursor);
    m_edit->insertEmoji(kSmile, QStringLiteral("[Smile]"));
    cursor = m_edit->textCursor();
    insertObject(cursor, ChatTextEdit::PictureObject, QStringLiteral("qrc://file:///pictures/a.png"));
    cursor.insertBlock();
    insertObject(
        cursor, ChatTextEdit::FileObject, QStringLiteral("file:///cards/c.jpg"), QStringLiteral("/docs/r.pdf"));
    // "]]>" would end a CDATA section, so the writer splits it: "x]]" closes the first section and
    // ">y" opens the next. The line separator and the no-break space stay as they are in the XML
    // but become a newline and a plain space in the plain text.
    cursor.insertText(QStringLiteral("x]]>y") + QChar(QChar::LineSeparator) + QStringLiteral("z") + QChar(QChar::Nbsp));

    m_edit->selectAll();
    QString plain;
    const QString xml = ChatTextEdit::richTextDocument(m_edit->textCursor().selection(), plain);
    const QString expected = documentWith(
        QStringLiteral("    <EditElement type=\"0\"><![CDATA[ab]]></EditElement>\n"
                       "    <EditElement type=\"2\" path=\":/emoji/images/emoji/1.svg\" fake=\"[Smile]\"/>\n"
                       "    <EditElement type=\"1\" path=\"file:///pictures/a.png\"/>\n"
                       "    <EditElement type=\"0\"><![CDATA[\n]]></EditElement>\n"
                       "    <EditElement type=\"3\" path=\"file:///cards/c.jpg\" filePath=\"/docs/r.pdf\"/>\n"
                       "    <EditElement type=\"0\"><![CDATA[x]]]]><![CDATA[>y\u2028z\u00a0]]></EditElement>\n"));
    QCOMPARE(xml, expected);
    // The emoji appears by its short code, while picture and card leave nothing behind. The
    // newline after "[Smile]" is the block break.
    QCOMPARE(plain, QStringLiteral("ab[Smile]\nx]]>y\nz "));
}

void TestChatClipboard::emptySelection()
{
    // setPlainText() leaves the cursor without a selection. The rich format is still offered then,
    // as a root element with no children, and the text is empty.
    m_edit->setPlainText(QStringLiteral("text"));
    std::unique_ptr<QMimeData> mime(m_edit->createMimeDataFromSelection());
    QCOMPARE(mime->data(RichClipboard::richEditMime()), QByteArray("<?xml version=\"1.0\"?>\n<KivRichEditFormat/>\n"));
    QCOMPARE(mime->text(), QString());
    QVERIFY(!mime->hasUrls());
}

void TestChatClipboard::cloudFileCard()
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("KivRichEditFormat"));
    // The id is the largest 64-bit unsigned value, which would not survive a detour through a
    // signed integer or a double. The content holds "]]>" to check that the split applies here as
    // well.
    ChatTextEdit::writeCFile(writer, 18446744073709551615ULL, 12, QStringLiteral("{\"a\":\"]]>\"}"),
        QStringLiteral("extra"), QStringLiteral(":/none.svg"), QStringLiteral("plan.docx"), 0,
        QStringLiteral("shared"));
    writer.writeEndElement();
    writer.writeEndDocument();
    QCOMPARE(xml,
        documentWith(QStringLiteral("    <EditElement type=\"7\" msgID=\"18446744073709551615\" msgType=\"12\" "
                                    "iconPath=\":/none.svg\" fileName=\"plan.docx\" fileSize=\"0\" desc=\"shared\">\n"
                                    "        <msgContent><![CDATA[{\"a\":\"]]]]><![CDATA[>\"}]]></msgContent>\n"
                                    "        <msgExtra><![CDATA[extra]]></msgExtra>\n"
                                    "    </EditElement>\n")));

    m_edit->insertRichText(xml);
    const QList<QTextCharFormat> formats = objectFormats(m_edit->document());
    // The reader has to undo all of that: the id comes back exact, and the two CDATA sections of
    // the content join to the original string.
    QCOMPARE(formats.size(), 1);
    const QTextImageFormat card = formats.first().toImageFormat();
    QCOMPARE(card.property(ChatTextEdit::KindProperty).toInt(), int(ChatTextEdit::CloudFileObject));
    QCOMPARE(card.property(ChatTextEdit::MessageIdProperty).toULongLong(), 18446744073709551615ULL);
    QCOMPARE(card.property(ChatTextEdit::MessageTypeProperty).toInt(), 12);
    QCOMPARE(card.stringProperty(ChatTextEdit::MessageContentProperty), QStringLiteral("{\"a\":\"]]>\"}"));
    QCOMPARE(card.stringProperty(ChatTextEdit::MessageExtraProperty), QStringLiteral("extra"));
    // The name of the format points to a local file, the drawn card of 270 x 50 pixels.
    QCOMPARE(QImage(QUrl(card.name()).toLocalFile()).size(), QSize(270, 50));

    m_edit->setIsAllowFile(false);
    m_edit->insertRichText(xml);
    // Still the one card of the first paste: with files not allowed, a cloud card is refused like
    // a local one.
    QCOMPARE(countObjects(m_edit->document()), 1);
}

void TestChatClipboard::roundTripInOneEditor()
{
    const QString file = makeFile(QStringLiteral("notes.pdf"), "%PDF-1.4");
    m_edit->insertPlainText(QStringLiteral("one ]]> two"));
    m_edit->insertEmoji(kSmile, QStringLiteral("[Smile]"));
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(m_picture)));
    m_edit->textCursor().insertBlock();
    QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(file)));
    m_edit->insertPlainText(QStringLiteral("end") + QChar(QChar::LineSeparator));
    // toPlainText() keeps one replacement character per object, so the comparison after the paste
    // also proves that the objects stand in the same places.
    const QString text = m_edit->document()->toPlainText();
    const QList<int> before = kinds(m_edit->document());

    m_edit->selectAll();
    std::unique_ptr<QMimeData> mime(m_edit->createMimeDataFromSelection());
    // The MIME data is made before the document is cleared, so it has to carry everything the
    // paste needs without going back to the editor's content.
    m_edit->clear();
    QVERIFY(m_edit->canInsertFromMimeData(mime.get()));
    m_edit->insertFromMimeData(mime.get());

    QCOMPARE(m_edit->document()->toPlainText(), text);
    QCOMPARE(kinds(m_edit->document()), before);
    const QList<QTextCharFormat> formats = objectFormats(m_edit->document());
    // Indexes follow the order of insertion: 0 is the emoji, 1 the picture and 2 the card.
    QCOMPARE(formats.at(0).stringProperty(ChatTextEdit::EmojiShortProperty), QStringLiteral("[Smile]"));
    QCOMPARE(formats.at(2).stringProperty(ChatTextEdit::FilePathProperty), file);
    // The pasted picture has a copy of its own.
    QVERIFY(QFileInfo::exists(QUrl(formats.at(1).toImageFormat().name()).toLocalFile()));
}

void TestChatClipboard::kindsNeverWrittenAreDropped()
{
    QTextCursor cursor(m_edit->document());
    insertObject(cursor, ChatTextEdit::MessageQuoteObject, QStringLiteral("file:///q.jpg"));
    insertObject(cursor, ChatTextEdit::LineBreakPictureObject, QStringLiteral("file:///br.png"));
    insertObject(cursor, ChatTextEdit::CloudPictureObject, QStringLiteral("file:///cloud.png"));
    insertObject(cursor, ChatTextEdit::CloudFileObject, QStringLiteral("file:///cloud.jpg"));
    m_edit->selectAll();
    QString plain;
    // Four objects go in and just one newline comes out, in the XML as well as in the plain text;
    // no element of type 4 to 9 is written for them.
    QCOMPARE(ChatTextEdit::richTextDocument(m_edit->textCursor().selection(), plain),
        documentWith(QStringLiteral("    <EditElement type=\"0\"><![CDATA[\n]]></EditElement>\n")));
    QCOMPARE(plain, QStringLiteral("\n"));

    m_edit->clear();
    // The path names a valid picture in each element, so nothing but the type or the element name
    // can be the reason for leaving them out.
    m_edit->insertRichText(fillPaths(documentWith(QStringLiteral("<EditElement type=\"4\" path=\"%PIC%\"/>"
                                                                 "<EditElement type=\"8\" path=\"%PIC%\"/>"
                                                                 "<EditElement type=\"9\" path=\"%PIC%\"/>"
                                                                 "<EditElement path=\"%PIC%\"/>"
                                                                 "<Other type=\"1\" path=\"%PIC%\"/>"))));
    QVERIFY(m_edit->document()->isEmpty());
}

// Each row pastes elements into an editor that already holds present pictures. The columns kinds
// and text tell what the paste itself adds, and oversteps how often fileOverstep is emitted.
void TestChatClipboard::readerGuards_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<bool>("allowImage");
    QTest::addColumn<bool>("allowFile");
    QTest::addColumn<int>("present");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("oversteps");

    const QList<int> none;
    const QList<int> picture { ChatTextEdit::PictureObject };
    const QList<int> card { ChatTextEdit::FileObject };
    const QString pic = QStringLiteral("<EditElement type=\"1\" path=\"%PIC%\"/>");
    const QString file = QStringLiteral("<EditElement type=\"3\" path=\"%PIC%\" filePath=\"%FILE%\"/>");
    QTest::newRow("picture") << pic << true << true << 0 << picture << QString() << 0;
    QTest::newRow("picture not allowed") << pic << false << true << 0 << none << QString() << 0;
    // Ten pictures fill the editor, so the eleventh is refused and signalled once. With nine
    // present, in the next row, it still goes in as the tenth.
    QTest::newRow("picture at the limit") << pic << true << true << 10 << none << QString() << 1;
    QTest::newRow("picture nine present") << pic << true << true << 9 << picture << QString() << 0;
    QTest::newRow("picture missing") << "<EditElement type=\"1\" path=\"file://%MISSING%\"/>" << true << true << 0
                                     << none << QString() << 0;
    QTest::newRow("picture too large") << "<EditElement type=\"1\" path=\"%BIGPIC%\"/>" << true << true << 0 << none
                                       << QString() << 0;
    QTest::newRow("no picture inside") << "<EditElement type=\"1\" path=\"%TXTPIC%\"/>" << true << true << 0 << none
                                       << QString() << 0;
    // The resource exists, yet a picture element may not point to it; only the emoji element may
    // use such a path.
    QTest::newRow("picture in a resource") << "<EditElement type=\"1\" path=\":/emoji/images/emoji/1.svg\"/>" << true
                                           << true << 0 << none << QString() << 0;
    QTest::newRow("card") << file << true << true << 0 << card << QString() << 0;
    QTest::newRow("card not allowed") << file << true << false << 0 << none << QString() << 0;
    // The same file named twice in one paste gives one card.
    QTest::newRow("card twice") << file + file << true << true << 0 << card << QString() << 0;
    // Pictures use up the room for cards too. Unlike a refused picture, a refused card emits no
    // fileOverstep.
    QTest::newRow("card at the limit") << file << true << true << 10 << none << QString() << 0;
    QTest::newRow("card of a missing file") << "<EditElement type=\"3\" path=\"%PIC%\" filePath=\"%MISSING%\"/>" << true
                                            << true << 0 << none << QString() << 0;
    QTest::newRow("card of an empty file") << "<EditElement type=\"3\" path=\"%PIC%\" filePath=\"%EMPTY%\"/>" << true
                                           << true << 0 << none << QString() << 0;
    QTest::newRow("card of a too large file") << "<EditElement type=\"3\" path=\"%PIC%\" filePath=\"%BIGFILE%\"/>"
                                              << true << true << 0 << none << QString() << 0;
    QTest::newRow("card of a folder") << "<EditElement type=\"3\" path=\"%PIC%\" filePath=\"%DIR%\"/>" << true << true
                                      << 0 << none << QString() << 0;
    // An emoji passes with pictures and files both off and ten objects present, so neither the
    // flags nor the limit apply to it.
    QTest::newRow("emoji") << "<EditElement type=\"2\" path=\":/emoji/images/emoji/2.svg\" fake=\"[Laugh]\"/>" << false
                           << false << 10 << QList<int> { ChatTextEdit::EmojiObject } << QString() << 0;
    // The short code is known but the path is not one of the emoji images, and that alone drops
    // the element.
    QTest::newRow("emoji outside the catalogue")
        << "<EditElement type=\"2\" path=\"%PIC%\" fake=\"[Smile]\"/>" << true << true << 0 << none << QString() << 0;
    // The sections hold "a]]" and ">b"; the reader has to join them to "a]]>b".
    QTest::newRow("text in two sections") << "<EditElement type=\"0\"><![CDATA[a]]]]><![CDATA[>b]]></EditElement>"
                                          << true << true << 0 << none << "a]]>b" << 0;
    // toInt() gives 0 for an absent type and for "zero", and 0 is the type of text. The reader has
    // to tell a failed conversion from a real 0, or "y" and "z" would show up.
    QTest::newRow("unknown type and no type")
        << "<EditElement type=\"5\"><![CDATA[x]]></EditElement><EditElement><![CDATA[y]]></EditElement>"
           "<EditElement type=\"zero\"><![CDATA[z]]></EditElement>"
        << true << true << 0 << none << QString() << 0;
    QTest::newRow("long text is bounded")
        << "<EditElement type=\"0\"><![CDATA[" + QString(3000, QLatin1Char('a')) + "]]></EditElement>" << true << true
        << 0 << none << QString(2048, QLatin1Char('a')) << 0;
    // One character per element shows that the bound of 2048 holds for the whole paste: counted
    // for each element alone, all 3000 would pass.
    QString many;
    for (int i = 0; i < 3000; ++i)
        many += QStringLiteral("<EditElement type=\"0\"><![CDATA[b]]></EditElement>");
    QTest::newRow("many elements are bounded")
        << many << true << true << 0 << none << QString(2048, QLatin1Char('b')) << 0;
    // The undeclared entity is a fault after the bound was reached. The 2048 characters are kept
    // all the same, unlike the text of a broken element below the bound.
    QTest::newRow("text past the bound is kept up to a later fault")
        << "<EditElement type=\"0\"><![CDATA[" + QString(3000, QLatin1Char('a')) + "]]>&undeclared;</EditElement>"
        << true << true << 0 << none << QString(2048, QLatin1Char('a')) << 0;
    // Oversized message content costs just its own card; the reader goes on and takes the text
    // element behind it.
    QTest::newRow("huge message data") << "<EditElement type=\"7\" msgID=\"1\"><msgContent><![CDATA["
            + QString(300000, QLatin1Char('c'))
            + "]]></msgContent><msgExtra/></EditElement><EditElement type=\"0\"><![CDATA[after]]></EditElement>"
                                       << true << true << 0 << none << "after" << 0;
    QString cloudCards;
    for (int i = 0; i < 12; ++i)
        cloudCards
            += QStringLiteral("<EditElement type=\"7\" msgID=\"%1\"><msgContent/><msgExtra/></EditElement>").arg(i);
    QTest::newRow("cloud cards are bounded")
        << cloudCards << true << true << 0
        << QVector<int>(ChatTextEdit::kMaxFileObjects, ChatTextEdit::CloudFileObject).toList() << QString() << 0;
    QTest::newRow("huge path") << "<EditElement type=\"1\" path=\"" + QString(5000, QLatin1Char('p')) + "\"/>" << true
                               << true << 0 << none << QString() << 0;
    // The wrong end tag falls inside the second element, so "cd" is dropped and the finished
    // element before it stays.
    QTest::newRow("malformed after text")
        << "<EditElement type=\"0\"><![CDATA[ab]]></EditElement><EditElement type=\"0\"><![CDATA[cd]]></Wrong>" << true
        << true << 0 << none << "ab" << 0;
    QTest::newRow("truncated") << "<EditElement type=\"0\"><![CDATA[ab]]></EditElement><EditElement type=\"0\"><![CDA"
                               << true << true << 0 << none << "ab" << 0;
}

void TestChatClipboard::readerGuards()
{
    QFETCH(QString, elements);
    QFETCH(bool, allowImage);
    QFETCH(bool, allowFile);
    QFETCH(int, present);
    QFETCH(QList<int>, kinds);
    QFETCH(QString, text);
    QFETCH(int, oversteps);

    QTextCursor cursor(m_edit->document());
    // These go in directly, since a paste could not be relied on to reach the limit that the row
    // is about.
    for (int i = 0; i < present; ++i)
        insertObject(cursor, ChatTextEdit::PictureObject, QStringLiteral("file:///present.png"));
    // The paste has to land behind the objects already there, because mid(present) below strips
    // them from the front of the list.
    m_edit->moveCursor(QTextCursor::End);
    m_edit->setIsAllowImage(allowImage);
    m_edit->setIsAllowFile(allowFile);
    QSignalSpy overstep(m_edit, &ChatTextEdit::fileOverstep);

    QString xml = fillPaths(documentWith(elements));
    // The closing root tag is cut off for these rows, so the input ends right after the fault
    // instead of carrying on with a valid end.
    if (QByteArray(QTest::currentDataTag()).startsWith("truncated")
        || QByteArray(QTest::currentDataTag()).startsWith("malformed"))
        xml.chop(QStringLiteral("</KivRichEditFormat>\n").size());
    MessageCapture capture;
    m_edit->insertRichText(xml);

    // The global scope is needed because QFETCH declared a local variable named kinds, which hides
    // the function.
    QList<int> found = ::kinds(m_edit->document()).mid(present);
    QCOMPARE(found, kinds);
    QCOMPARE(textOf(m_edit->document()), text);
    QCOMPARE(overstep.count(), oversteps);
}

void TestChatClipboard::malformedDocumentIsOneUndoStep()
{
    m_edit->setPlainText(QStringLiteral("kept"));
    // With an empty undo history the one undo() below can take back nothing but the paste.
    m_edit->document()->clearUndoRedoStacks();
    m_edit->moveCursor(QTextCursor::End);
    MessageCapture capture;
    m_edit->insertRichText(fillPaths(
        QStringLiteral("<KivRichEditFormat><EditElement type=\"0\"><![CDATA[ one]]></EditElement>"
                       "<EditElement type=\"1\" path=\"%PIC%\"/><EditElement type=\"0\"><![CDATA[two]]></EditElement>"
                       "<EditElement type=\"0\"><![CDATA[three")));
    QCOMPARE(textOf(m_edit->document()), QStringLiteral("kept onetwo"));
    QCOMPARE(countObjects(m_edit->document(), ChatTextEdit::PictureObject), 1);
    // The three are " one", the picture and "two". "three" stands in a section that never closes,
    // so it is not counted or inserted.
    QVERIFY(
        capture.contains(QtWarningMsg, QStringLiteral("rich text read up to a fault or a limit; elements kept: 3")));
    // A single undo has to remove text, picture and text together, so the paste is one edit block
    // even when the reading stops early.
    m_edit->undo();
    QCOMPARE(m_edit->document()->toPlainText(), QStringLiteral("kept"));
}

void TestChatClipboard::declarationsRefuseTheDocument_data()
{
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("body");
    // Expanded, 200000 references to 4000 characters would make 800 million characters.
    const QString entity(4000, QLatin1Char('x'));
    QString references;
    for (int i = 0; i < 200000; ++i)
        references += QStringLiteral("&e;");
    QTest::newRow("entity expansion") << QStringLiteral("<!DOCTYPE KivRichEditFormat [<!ENTITY e \"%1\">]>").arg(entity)
                                      << references;
    // Nothing here could grow, yet the document is refused too: the declaration itself is the
    // reason, not its entities.
    QTest::newRow("declaration without entities")
        << QStringLiteral("<!DOCTYPE KivRichEditFormat>") << QStringLiteral("plain");
}

void TestChatClipboard::declarationsRefuseTheDocument()
{
    QFETCH(QString, declaration);
    QFETCH(QString, body);
    // The first element is well formed and stands before any reference. It still must not appear,
    // so the refusal covers the whole document and not just the part after a fault.
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n%1\n<KivRichEditFormat>\n"
                                       "<EditElement type=\"0\"><![CDATA[first]]></EditElement>\n"
                                       "<EditElement type=\"0\">%2</EditElement>\n</KivRichEditFormat>\n")
                            .arg(declaration, body);
    MessageCapture capture;
    QElapsedTimer timer;
    timer.start();
    m_edit->insertRichText(xml);
    // The time bound catches a reader that expands the references first and throws the result away
    // afterwards.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_edit->document()->toPlainText(), QString());
    QVERIFY(
        capture.contains(QtWarningMsg, QStringLiteral("rich text read up to a fault or a limit; elements kept: 0")));
}

void TestChatClipboard::cardsOverTheLimitWarnOncePerPaste()
{
    m_edit->setIsAllowFile(true);
    QString cards;
    // Each card has an id of its own, so they cannot be taken for repeats of one another.
    for (int i = 0; i < 5000; ++i)
        cards += QStringLiteral("<EditElement type=\"7\" msgID=\"%1\"><msgContent/><msgExtra/></EditElement>").arg(i);
    MessageCapture capture;
    m_edit->insertRichText(documentWith(cards));
    QCOMPARE(countObjects(m_edit->document(), ChatTextEdit::CloudFileObject), ChatTextEdit::kMaxFileObjects);
    // The reader stops at the editor's length; all but the first ten cards it read are refused.
    const int refused = RichClipboard::kMaxPositions - ChatTextEdit::kMaxFileObjects;
    // The whole list is compared, so a warning for each refused card would fail. With 2048
    // positions and a limit of 10, the second message would name 2038 cards.
    QCOMPARE(capture.problems(),
        (QStringList { QStringLiteral("rich text read up to a fault or a limit; elements kept: %1")
                           .arg(RichClipboard::kMaxPositions),
            QStringLiteral("cloud file cards refused: limit reached; cards left out: %1").arg(refused) }));
}

void TestChatClipboard::forgedCardShowsItsOwnFile()
{
    // The card picture named by the document shows another name.
    const QString forgedCard = makeFile(QStringLiteral("forged.png"), pngBytes(QSize(270, 50), Qt::green));
    // arg() fills in %1 and leaves %FILE% for fillPaths(), which runs on the finished document.
    m_edit->insertRichText(
        fillPaths(documentWith(QStringLiteral("<EditElement type=\"3\" path=\"%1\" filePath=\"%FILE%\"/>")
                                   .arg(QUrl::fromLocalFile(forgedCard).toString()))));
    const QList<QTextCharFormat> formats = objectFormats(m_edit->document());
    QCOMPARE(formats.size(), 1);
    const QString cardFile = QUrl(formats.first().toImageFormat().name()).toLocalFile();
    // The card shown is drawn anew for the file in filePath; the picture that the document offers
    // for it is not used.
    QVERIFY(cardFile != forgedCard);
    const QImage card(cardFile);
    // The size does not tell the two pictures apart, as both are 270 x 50, so the pixel in the
    // middle decides. Its red part matters: pure green also has a green part above 200, but no
    // red.
    QCOMPARE(card.size(), QSize(270, 50));
    // A drawn card is white, not the forged green.
    QCOMPARE(QColor(card.pixel(135, 25)).green() > 200 && QColor(card.pixel(135, 25)).red() > 200, true);
}

void TestChatClipboard::insertMsgContent_data()
{
    // plain is the text left beside the objects: "hello [Smile]" gives "hello " and one emoji.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("emoji");
    QTest::newRow("word and code") << "hello [Smile]"
                                   << "hello " << 1;
    QTest::newRow("no short code") << "see [nothing] here"
                                   << "see [nothing] here" << 0;
    // The code is taken from the innermost pair of brackets, so the stray "[a" in front stays as
    // text and does not spoil the match.
    QTest::newRow("inner pair only") << "[a[Smile]"
                                     << "[a" << 1;
    // Brackets alone do not make an emoji: a code that differs in case from the known one stays in
    // the message as typed.
    QTest::newRow("case-insensitive match, exact lookup") << "[smile]"
                                                          << "[smile]" << 0;
    QTest::newRow("chinese code is text") << "[微笑]"
                                          << "[微笑]" << 0;
}

void TestChatClipboard::insertMsgContent()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(int, emoji);
    m_edit->insertMsgContent(text);
    QCOMPARE(textOf(m_edit->document()), plain);
    QCOMPARE(countObjects(m_edit->document(), ChatTextEdit::EmojiObject), emoji);
}

void TestChatClipboard::copyOnePicture()
{
    m_edit->insertPlainText(QStringLiteral("look"));
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(m_picture)));
    m_edit->selectAll();
    std::unique_ptr<QMimeData> mime(m_edit->createMimeDataFromSelection());

    // The url names a copy made for the clipboard, numbered from 0 within one copy operation, and
    // not the file the picture came from.
    QCOMPARE(mime->urls().size(), 1);
    const QString copy = mime->urls().first().toLocalFile();
    QVERIFY(QFileInfo(copy).fileName().startsWith(QLatin1String("temBrix_copied_image_")));
    QVERIFY(copy.endsWith(QLatin1String("_0.png")));
    QCOMPARE(QImage(copy).size(), QSize(40, 30));
    // With a single picture in the selection its file name follows the text on a line of its own.
    QCOMPARE(mime->text(), QStringLiteral("look\n") + QFileInfo(copy).fileName());
    QVERIFY(mime->hasFormat(RichClipboard::richEditMime()));
    // A lone picture is also offered as PNG, as JPEG and as image data, so that a program that
    // knows neither the rich format nor urls can still take it.
    QCOMPARE(QImage::fromData(mime->data(QStringLiteral("image/png")), "PNG").size(), QSize(40, 30));
    QCOMPARE(QImage::fromData(mime->data(QStringLiteral("image/jpeg")), "JPEG").size(), QSize(40, 30));
    QCOMPARE(mime->imageData().value<QImage>().size(), QSize(40, 30));
}

void TestChatClipboard::copyTwoPictures()
{
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(m_picture)));
    m_edit->insertPlainText(QStringLiteral("and"));
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(m_picture)));
    m_edit->selectAll();
    std::unique_ptr<QMimeData> mime(m_edit->createMimeDataFromSelection());
    QCOMPARE(mime->urls().size(), 2);
    QVERIFY(mime->urls().at(1).toLocalFile().endsWith(QLatin1String("_1.png")));
    // The image formats can carry one picture only, so with two of them they are left out and the
    // pictures travel by url. The text then names no file either.
    QVERIFY(!mime->hasFormat(QStringLiteral("image/png")));
    QVERIFY(!mime->hasImage());
    QCOMPARE(mime->text(), QStringLiteral("and"));
}

void TestChatClipboard::copyOneCard()
{
    const QString file = makeFile(QStringLiteral("plan.pdf"), "%PDF-1.4");
    m_edit->insertPlainText(QStringLiteral("see"));
    QVERIFY(m_edit->insertFile(QUrl::fromLocalFile(file)));
    m_edit->selectAll();
    std::unique_ptr<QMimeData> mime(m_edit->createMimeDataFromSelection());
    // A card gives the url of the original file, without a copy. Although it is shown as a
    // picture, it is not offered as an image.
    QCOMPARE(mime->urls(), QList<QUrl> { QUrl::fromLocalFile(file) });
    QCOMPARE(mime->text(), QStringLiteral("see\nplan.pdf"));
    QVERIFY(!mime->hasImage());
}

void TestChatClipboard::temporaryPicturesGo()
{
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(m_picture)));
    m_edit->selectAll();
    std::unique_ptr<QMimeData> first(m_edit->createMimeDataFromSelection());
    const QString firstCopy = first->urls().first().toLocalFile();
    QVERIFY(QFileInfo::exists(firstCopy));
    std::unique_ptr<QMimeData> second(m_edit->createMimeDataFromSelection());
    const QString secondCopy = second->urls().first().toLocalFile();
    // A new copy deletes the files of the one before, even though first is still alive: the files
    // belong to the editor and not to the MIME data.
    QVERIFY(!QFileInfo::exists(firstCopy));
    QVERIFY(QFileInfo::exists(secondCopy));
    delete m_edit;
    // cleanup() deletes m_edit as well, so the pointer has to be cleared here to avoid a second
    // delete.
    m_edit = nullptr;
    QVERIFY(!QFileInfo::exists(secondCopy));
}

void TestChatClipboard::copiesNeverReuseNames()
{
    QVERIFY(m_edit->insertImage(QUrl::fromLocalFile(m_picture)));
    m_edit->selectAll();
    QSet<QString> names;
    // Each copy deletes the previous file, so the names cannot differ merely because the old one
    // is still taken. A reused name would let an older url lead to a newer picture.
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<QMimeData> mime(m_edit->createMimeDataFromSelection());
        names.insert(mime->urls().first().toLocalFile());
    }
    QCOMPARE(names.size(), 5);
}

void TestChatClipboard::canInsertFromMimeData_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("allowImage");
    QTest::addColumn<bool>("allowFile");
    QTest::addColumn<bool>("accepted");
    const QStringList urls { QStringLiteral("text/uri-list") };
    QTest::newRow("text") << QStringList { "text/plain" } << false << false << true;
    QTest::newRow("html") << QStringList { "text/html" } << false << false << true;
    QTest::newRow("rich edit") << QStringList { "Kiv_RichEdit_Format" } << false << false << true;
    QTest::newRow("rich image") << QStringList { "Kiv_RichImage_Format" } << false << false << true;
    QTest::newRow("urls, both allowed") << urls << true << true << true;
    QTest::newRow("urls, files only") << urls << false << true << true;
    QTest::newRow("urls, pictures only") << urls << true << false << true;
    // Urls need at least one of the two permissions. Text beside them, as in the next row, makes
    // the data acceptable again.
    QTest::newRow("urls, nothing allowed") << urls << false << false << false;
    QTest::newRow("urls with text, nothing allowed") << (urls + QStringList { "text/plain" }) << false << false << true;
    QTest::newRow("image data") << QStringList { "application/x-qt-image" } << true << false << true;
    QTest::newRow("image data, no pictures") << QStringList { "application/x-qt-image" } << false << true << false;
    // The encoded formats pass with pictures switched off, while Qt's own image data in the row
    // above does not.
    QTest::newRow("png") << QStringList { "image/png" } << false << false << true;
    QTest::newRow("jpeg") << QStringList { "image/jpeg" } << false << false << true;
    QTest::newRow("unknown") << QStringList { "application/x-other" } << true << true << false;
}

void TestChatClipboard::canInsertFromMimeData()
{
    QFETCH(QStringList, formats);
    QFETCH(bool, allowImage);
    QFETCH(bool, allowFile);
    QFETCH(bool, accepted);
    QMimeData mime;
    // Urls and image data are set through their typed setters, so QMimeData itself offers the
    // format names. The others get the single byte "x": acceptance goes by format, not by content.
    for (const QString &format : formats) {
        if (format == QLatin1String("text/uri-list"))
            mime.setUrls({ QUrl::fromLocalFile(m_picture) });
        else if (format == QLatin1String("application/x-qt-image"))
            mime.setImageData(QImage(m_picture));
        else
            mime.setData(format, "x");
    }
    m_edit->setIsAllowImage(allowImage);
    m_edit->setIsAllowFile(allowFile);
    QCOMPARE(m_edit->canInsertFromMimeData(&mime), accepted);
    // Null data is refused whatever the flags are.
    QVERIFY(!m_edit->canInsertFromMimeData(nullptr));
}

void TestChatClipboard::pastePriority_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("allowImage");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QString>("text");
    // The width tells which source was taken: 40 is m_picture, 20 the image data, 30 the Windows
    // PNG and 12 the JFIF. 0 means that no picture is expected.
    QTest::addColumn<int>("pictureWidth");

    const QList<int> none;
    const QList<int> picture { ChatTextEdit::PictureObject };
    QTest::newRow("rich edit first") << QStringList { "rich", "richimage", "urls", "image", "text" } << true << none
                                     << "rich" << 0;
    QTest::newRow("rich image second") << QStringList { "richimage", "urls", "image", "text" } << true
                                       << QList<int> { ChatTextEdit::CloudPictureObject } << QString() << 40;
    QTest::newRow("local urls third") << QStringList { "urls", "image", "text" } << true << picture << QString() << 40;
    // A remote url is passed over and the next format gets its turn, first the image and then the
    // text.
    QTest::newRow("remote urls take the image")
        << QStringList { "remote", "image", "text" } << true << picture << QString() << 20;
    QTest::newRow("remote urls take the text") << QStringList { "remote", "text" } << true << none << "plain" << 0;
    QTest::newRow("image") << QStringList { "image", "text" } << true << picture << QString() << 20;
    // With pictures not allowed the paste ends empty; it does not fall back to the text that lies
    // beside the image.
    QTest::newRow("image, no pictures") << QStringList { "image", "text" } << false << none << QString() << 0;
    // Image data of width 20 and a PNG of width 30 are there as well, so a width of 12 proves that
    // the JFIF data goes first.
    QTest::newRow("windows formats take jfif")
        << QStringList { "image", "winpng", "jfif" } << true << picture << QString() << 12;
    QTest::newRow("text") << QStringList { "text" } << true << none << "plain" << 0;
    QTest::newRow("urls only, no pictures") << QStringList { "remote" } << false << none << QString() << 0;
}

void TestChatClipboard::pastePriority()
{
    QFETCH(QStringList, formats);
    QFETCH(bool, allowImage);
    QFETCH(QList<int>, kinds);
    QFETCH(QString, text);
    QFETCH(int, pictureWidth);

    QMimeData mime;
    QImage jfif(12, 9, QImage::Format_RGB32);
    jfif.fill(Qt::blue);
    QByteArray jfifBytes;
    QBuffer buffer(&jfifBytes);
    buffer.open(QIODevice::WriteOnly);
    jfif.save(&buffer, "JPEG");
    for (const QString &format : formats) {
        if (format == QLatin1String("rich"))
            mime.setData(RichClipboard::richEditMime(),
                documentWith(QStringLiteral("<EditElement type=\"0\"><![CDATA[rich]]></EditElement>")).toUtf8());
        else if (format == QLatin1String("richimage"))
            mime.setData(RichClipboard::richImageMime(), "{\"isThumbnail\":true,\"fileId\":\"7\",\"shareUid\":9}");
        else if (format == QLatin1String("urls"))
            mime.setUrls({ QUrl::fromLocalFile(m_picture) });
        else if (format == QLatin1String("remote"))
            mime.setUrls({ QUrl(QStringLiteral("https://example.invalid/page")) });
        else if (format == QLatin1String("image"))
            mime.setImageData(QImage::fromData(pngBytes(QSize(20, 15))));
        else if (format == QLatin1String("winpng"))
            mime.setData(QStringLiteral("application/x-qt-windows-mime;value=\"PNG\""), pngBytes(QSize(30, 20)));
        else if (format == QLatin1String("jfif"))
            mime.setData(QStringLiteral("application/x-qt-windows-mime;value=\"JFIF\""), jfifBytes);
        else if (format == QLatin1String("text"))
            mime.setText(QStringLiteral("plain"));
    }
    m_edit->setIsAllowImage(allowImage);
    // Files follow the picture flag, so in the rows with false a url can become neither a picture
    // nor a card.
    m_edit->setIsAllowFile(allowImage);
    m_edit->insertFromMimeData(&mime);

    QCOMPARE(::kinds(m_edit->document()), kinds);
    QCOMPARE(textOf(m_edit->document()), text);
    // The expected widths equal those of the sources, so this also checks that small pictures are
    // not scaled.
    if (pictureWidth > 0)
        QCOMPARE(objectFormats(m_edit->document()).first().toImageFormat().width(), qreal(pictureWidth));
}

void TestChatClipboard::richImage_data()
{
    QTest::addColumn<QByteArray>("json");
    // The number of urls to the good picture; -1 stands for one good picture followed by one that
    // is too large.
    QTest::addColumn<int>("urls");
    QTest::addColumn<bool>("allowImage");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<quint64>("fileId");

    const QList<int> three { ChatTextEdit::CloudPictureObject, ChatTextEdit::CloudPictureObject,
        ChatTextEdit::CloudPictureObject };
    const QList<int> none;
    // The id comes as a string because a JSON number read as a double is exact only up to 2^53.
    // One id applies to all three pictures.
    QTest::newRow("three cloud pictures") << QByteArray("{\"isThumbnail\":true,\"fileId\":\"18446744073709551615\","
                                                        "\"shareUid\":5}")
                                          << 3 << true << three << quint64(18446744073709551615ULL);
    QTest::newRow("numbers") << QByteArray("{\"isThumbnail\":true,\"fileId\":42,\"shareUid\":5}") << 3 << true << three
                             << quint64(42);
    QTest::newRow("pictures not allowed")
        << QByteArray("{\"isThumbnail\":true,\"fileId\":42}") << 3 << false << none << quint64(0);
    // A thumbnail with an unusable id inserts nothing at all; it is not turned into an ordinary
    // picture. The same holds for fractions, huge numbers and strings out of range.
    QTest::newRow("negative id") << QByteArray("{\"isThumbnail\":true,\"fileId\":-1}") << 1 << true << none
                                 << quint64(0);
    QTest::newRow("fraction id") << QByteArray("{\"isThumbnail\":true,\"fileId\":1.5}") << 1 << true << none
                                 << quint64(0);
    QTest::newRow("huge number id") << QByteArray("{\"isThumbnail\":true,\"fileId\":1e300}") << 1 << true << none
                                    << quint64(0);
    // This is 2^64, one more than the largest 64-bit unsigned value, so the conversion has to
    // report the overflow.
    QTest::newRow("overflowing string id")
        << QByteArray("{\"isThumbnail\":true,\"fileId\":\"18446744073709551616\"}") << 1 << true << none << quint64(0);
    // One picture over the size limit is enough to refuse the good one beside it.
    QTest::newRow("a too large picture") << QByteArray("{\"isThumbnail\":true,\"fileId\":1}") << -1 << true << none
                                         << quint64(0);
    // Without the thumbnail flag the description is left aside and the urls are pasted as ordinary
    // pictures. Invalid or oversized JSON in the rows below ends the same way.
    QTest::newRow("not a thumbnail") << QByteArray("{\"isThumbnail\":false,\"fileId\":1}") << 2 << true
                                     << QList<int> { ChatTextEdit::PictureObject, ChatTextEdit::PictureObject }
                                     << quint64(0);
    QTest::newRow("invalid json") << QByteArray("{\"isThumbnail\":tru") << 1 << true
                                  << QList<int> { ChatTextEdit::PictureObject } << quint64(0);
    QTest::newRow("oversized json") << QByteArray("{\"isThumbnail\":true,\"pad\":\"" + QByteArray(70000, 'x') + "\"}")
                                    << 1 << true << QList<int> { ChatTextEdit::PictureObject } << quint64(0);
}

void TestChatClipboard::richImage()
{
    QFETCH(QByteArray, json);
    QFETCH(int, urls);
    QFETCH(bool, allowImage);
    QFETCH(QList<int>, kinds);
    QFETCH(quint64, fileId);

    QList<QUrl> list;
    for (int i = 0; i < urls; ++i)
        list.append(QUrl::fromLocalFile(m_picture));
    // The loop above adds nothing for a negative count, so the list holds exactly these two urls.
    if (urls < 0) {
        list.append(QUrl::fromLocalFile(m_picture));
        list.append(QUrl::fromLocalFile(makeFile(QStringLiteral("big.png"), pngBytes(QSize(4, 4)), 26214401)));
    }
    QMimeData mime;
    mime.setData(RichClipboard::richImageMime(), json);
    mime.setUrls(list);
    m_edit->setIsAllowImage(allowImage);
    MessageCapture capture;
    m_edit->insertFromMimeData(&mime);

    QCOMPARE(::kinds(m_edit->document()), kinds);
    // Ids are checked on cloud pictures only. Ordinary pictures are covered by the comparison of
    // kinds, and their rows give 0 as fileId.
    for (const QTextCharFormat &format : objectFormats(m_edit->document())) {
        if (format.property(ChatTextEdit::KindProperty).toInt() == ChatTextEdit::CloudPictureObject) {
            QCOMPARE(format.property(ChatTextEdit::CloudFileIdProperty).toULongLong(), fileId);
            QCOMPARE(format.property(ChatTextEdit::ShareUidProperty).toULongLong(), quint64(5));
        }
    }
}

QTEST_MAIN(TestChatClipboard)
#include "tst_chatclipboard.moc"
