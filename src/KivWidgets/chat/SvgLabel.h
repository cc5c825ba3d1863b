#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QVector>

class QTextBlock;
class QTextFrame;

// Draws the SVG pictures of a document: characters with object type kObjectType,
// their size in kSizeProperty (QSize) and the SVG path in kPathProperty.
class KIVWIDGETS_EXPORT SvgTextObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kObjectType = QTextFormat::UserObject + 2;
    static constexpr int kSizeProperty = QTextFormat::UserProperty + 1;
    static constexpr int kPathProperty = QTextFormat::UserProperty + 2;

    SvgTextObject();
    // Registers a handler, owned by the document, for its SVG pictures.
    static void setupSvgTextObject(QTextDocument *document);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
        const QTextFormat &format) override;
};

// A label for short HTML texts with SVG pictures and links: the pictures of the
// last paragraph are drawn as vectors at the size the HTML gives, links show a
// pointing hand and a release over one emits linkActivated with its href.
class KIVWIDGETS_EXPORT SvgLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SvgLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit SvgLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    void replaceImageFormatsInBlock();
    void findLink();
    void searchLink(QTextFrame *frame);
    void searchLink(const QTextBlock &block);
    bool hoverLink(int position, QString &href) const;

private:
    struct LinkRange {
        int start = 0;
        int end = 0;
        QString href;
    };
    void prepareDocument();
    int documentPosition(const QPoint &pos) const;

    QTextDocument m_document;
    QTextCursor m_cursor;
    QVector<LinkRange> m_links;
};
