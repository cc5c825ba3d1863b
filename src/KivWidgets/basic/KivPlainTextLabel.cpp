#include "KivPlainTextLabel.h"

#include <QTextDocument>
#include <QTextOption>

#include <memory>

KivPlainTextLabel::KivPlainTextLabel(QWidget *parent) : QTextEdit(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptRichText(false);
    setEnabled(false);
    setAlignment(Qt::AlignLeft);
    setWordWrapMode(QTextOption::WordWrap);
    setContentsMargins(0, 0, 0, 0);
    document()->setDocumentMargin(0);
}

KivPlainTextLabel::~KivPlainTextLabel() = default;

void KivPlainTextLabel::setPlainText(QString text)
{
    if (text.isEmpty())
        text = QStringLiteral(" ");
    show();
    QTextEdit::setPlainText(text);
    fixHeightToText(true);
}

void KivPlainTextLabel::setPlainText(QString text, Qt::TextElideMode mode)
{
    text = text.simplified();
    if (text.isEmpty())
        text = QStringLiteral(" ");
    show();
    const QString elided = fontMetrics().elidedText(text, mode, width(), 0);
    QTextEdit::setPlainText(elided);
    fixHeightToText(false);
}

void KivPlainTextLabel::fixHeightToText(bool useWrapMode)
{
    // Measured on a copy so the shown document keeps its own layout.
    std::unique_ptr<QTextDocument> measure(document()->clone());
    measure->setTextWidth(width());
    measure->setDocumentMargin(0);
    if (useWrapMode) {
        QTextOption option;
        option.setWrapMode(wordWrapMode());
        measure->setDefaultTextOption(option);
    }
    setFixedHeight(int(measure->size().height()));
}
