#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QStringList>
#include <QToolButton>

class QPainter;

// Tool button of the classroom tool bars. Over the ordinary tool-button
// painting it draws its own image and text chosen by the state (normal,
// hovered, checked, checked and hovered, disabled), laid out by the
// tool-button style, and optionally a red notice dot at its right edge.
class KIVWIDGETS_EXPORT KivToolButtonInRoom : public QToolButton
{
    Q_OBJECT

public:
    explicit KivToolButtonInRoom(QWidget *parent = nullptr);

    void setShowText(const QString &text, const int &pixelSize);
    void setImageSize(const QSize &size);
    void setPaddingImageFont(int padding);
    using QToolButton::setFont;
    // The text's pixel size and normal colour; the widget's QFont stays as it is.
    void setFont(const int &pixelSize, const QColor &color);
    void setFontColor(const QColor &normal, const QColor &checked, const QColor &hover, const QColor &disabled);
    void setTextAlign(Qt::Alignment alignment);
    void setShowCenter(bool showCenter);
    void setRedTip(bool on);

    // Six images: normal, hovered, disabled, checked, checked and hovered, and
    // a sixth that is kept but not drawn. The shorter forms fill the rest.
    void setImages(QString normal, const QString &hovered, const QString &disabled, const QString &checked,
        const QString &checkedHovered, const QString &sixth);
    void setImages(
        const QString &normal, const QString &hovered, const QString &checked, const QString &checkedHovered);
    void setImages(const QString &normal, const QString &hovered, const QString &disabled);
    void setImages(const QString &normal, const QString &hovered);
    void setImages(const QString &image);

    void setButtonHovered(bool hovered);

    void adjustWidth();
    void adjustHeight();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void drawImag(QPainter &painter);
    void drawText(QPainter &painter);
    QRect getImageRect() const;
    QRect getTextRect(int lineCount, int lineIndex) const;
    int textHeight() const;
    int textWidget() const;

private:
    QString getImage() const;
    QStringList lines() const;
    QFontMetrics textMetrics() const;

    QString m_showText;
    QStringList m_images;
    int m_fontPixelSize = 12;
    QSize m_imageSize { 0, 0 };
    QColor m_normalColor { QStringLiteral("#B0B0B0") };
    QColor m_disabledColor { QStringLiteral("#606060") };
    QColor m_checkedColor { QStringLiteral("#E2E2E2") };
    QColor m_hoverColor { QStringLiteral("#B0B0B0") };
    bool m_hovered = false;
    int m_padding = 0;
    Qt::Alignment m_textAlign = Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter;
    bool m_showCenter = false;
    bool m_redTip = false;
};
