#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

class QTextBlock;
class QTextFrame;

// One paragraph of rich text with a single clickable piece (the link text).
// The label draws its own document; the QLabel base only serves as the widget.
class KIVWIDGETS_EXPORT KivPartialClickableLabel : public QLabel {
    Q_OBJECT

public:
    struct LinkRange {
        int start = 0; // first character of the anchor, inclusive
        int end = 0; // just past its last character
        QString href;
    };

    // Light (chat) look.
    explicit KivPartialClickableLabel(QWidget *parent);
    // Dark (classroom) look, sized by the interface scale.
    KivPartialClickableLabel(QWidget *parent, double scale);
    ~KivPartialClickableLabel() override;

    // text carries a place marker (%1) where linkText goes. Both are shown as
    // typed: markup characters in them are escaped.
    void setText(const QString &text, const QString &linkText);
    QString text() const;
    // Takes effect at the next setText.
    void setTextWidth(double width);
    int textHeight() const;
    void setFontSize(int px);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpDocument(int pixelSize, const QString &styleSheet);
    void findLink();
    void searchLink(QTextFrame *frame);
    void searchLink(const QTextBlock &block);
    bool hoverLink(int position) const;
    int hitPosition(const QPoint &pos) const;

    QList<LinkRange> m_links;
    QString m_text;
    double m_textWidth = 100.0;
    QTextDocument m_document;
    QTextCursor m_cursor;
};
