/*
 * Draws one emoji through the text object handler into a small transparent image and judges the
 * result by its pixels. Data rows give the SVG path and whether a picture should appear. main()
 * turns on high-DPI scaling before it constructs the application, because Qt reads that attribute
 * during construction.
 */
#include "chat/ChatTextEdit.h"
#include "chat/EmojiTextObject.h"

#include "MessageCapture.h"

#include <QApplication>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QtTest>

// With high-DPI scaling on, emoji are rendered from their SVG at any size.
class TestEmojiTextObjectHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void rendersSvgInsideTarget_data();
    void rendersSvgInsideTarget();
};

void TestEmojiTextObjectHiDpi::rendersSvgInsideTarget_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("painted");
    QTest::newRow("catalogue") << QStringLiteral(":/emoji/images/emoji/1.svg") << true;
    QTest::newRow("missing") << QStringLiteral(":/emoji/images/emoji/none.svg") << false;
}

void TestEmojiTextObjectHiDpi::rendersSvgInsideTarget()
{
    QFETCH(QString, path);
    QFETCH(bool, painted);
    QVERIFY(QGuiApplication::testAttribute(Qt::AA_EnableHighDpiScaling));

    QTextCharFormat format;
    format.setObjectType(ChatTextEdit::kEmojiObjectType);
    format.setProperty(ChatTextEdit::EmojiPathProperty, path);
    format.setProperty(ChatTextEdit::EmojiSizeProperty, QSize(42, 42));
    QTextDocument doc;
    EmojiTextObject emoji;
    QCOMPARE(emoji.intrinsicSize(&doc, 0, format), QSizeF(42, 42));

    // The image and the target are 44 pixels wide and the emoji 42, so the corner and the last
    // column must stay transparent.
    QImage image(44, 44, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MessageCapture capture;
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        emoji.drawObject(&painter, QRectF(0, 0, 44, 44), &doc, 0, format);
    }
    KIV_VERIFY_NO_PROBLEMS(capture);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(43, 22).alpha(), 0);
    const QColor centre = image.pixelColor(22, 8);
    // An opaque, bright red-and-green pixel counts as painted; the "missing" row expects none
    // here.
    QCOMPARE(centre.alpha() == 255 && centre.red() > 200 && centre.green() > 150, painted);
}

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    TestEmojiTextObjectHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_emojitextobject_hidpi.moc"
