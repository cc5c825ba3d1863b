#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QString>
#include <QTextDocument>
#include <QWidget>

// A short introduction in at most two lines, elided at the end, followed by
// an edit or read-only icon; a grey placeholder while the text is empty. It
// sizes itself to its text. Setters other than the colours take effect at
// the next setText.
class KIVWIDGETS_EXPORT KivBriefLabel : public QWidget
{
    Q_OBJECT

public:
    explicit KivBriefLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~KivBriefLabel() override;

    void setText(const QString &text);
    QString text() const;
    void setPlaceholderText(const QString &text);
    QString placeholderText() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // The widest the widget may become, icon included; QWidget's own maximum
    // width is left alone.
    void setMaximumWidth(int width);
    int maximumWidth() const;
    void setTextColor(const QColor &color);
    void setPlaceholderTextColor(const QColor &color);
    void setFontSize(int px);
    // No icon is drawn; its room stays.
    void setDisableEdit(bool disable);

signals:
    void clicked();

private:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    bool isInert() const;
    int iconRoom() const;

    bool m_readOnly = false;
    QString m_text;
    QString m_placeholderText;
    QTextDocument m_document;
    int m_lineCount = 1;
    int m_maximumWidth = 150;
    int m_fontSize = 12;
    QColor m_textColor = QColor(0x11, 0x11, 0x11);
    QColor m_placeholderTextColor = QColor(0x99, 0x99, 0x99);
    bool m_disableEdit = false;
};
