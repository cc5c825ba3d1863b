#pragma once

#include <QColor>
#include <QToolButton>

// Tool button that draws its own image and text, each chosen by the state:
// normal, hovered, checked, and checked while hovered. Its background and
// border come from the style sheet.
class KivToolButton : public QToolButton
{
    Q_OBJECT
public:
    enum State { Normal = 0, Hover, Checked, CheckedHover, StateCount };

    explicit KivToolButton(QWidget *parent = nullptr);

    void setShowText(const QString &text, int pixelSize);
    QString showText() const { return m_text; }
    void setTextAlign(Qt::Alignment alignment);
    void setImages(const QString &normal, const QString &hover, const QString &checked,
                   const QString &checkedHover);
    void setImageSize(const QSize &size);
    void setFontColor(const QColor &normal, const QColor &hover, const QColor &checked,
                      const QColor &checkedHover);
    // Gap between the image and the text.
    void setPaddingImageFont(int padding);
    // Shows the hovered look without the pointer, e.g. for keyboard navigation.
    void setButtonHovered(bool hovered);

    State currentState() const;
    QString currentImage() const { return m_images[currentState()]; }
    QColor currentFontColor() const { return m_colors[currentState()]; }

    QSize sizeHint() const override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_pixelSize = 12;
    Qt::Alignment m_align = Qt::AlignCenter;
    QString m_images[StateCount];
    QColor m_colors[StateCount];
    QSize m_imageSize{16, 16};
    int m_padding = 4;
    bool m_pointerInside = false;
    bool m_forcedHover = false;
};
