#pragma once

#include "kivwidgets_global.h"

#include <QButtonGroup>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

// Ten colour buttons in two rows of five on a speech-bubble background whose
// pointer faces the given direction. A choice hides the box and reports the
// colour as 0xRRGGBB; the box also hides when the pointer leaves it.
class KIVWIDGETS_EXPORT BackgroundColorBox : public QWidget
{
    Q_OBJECT

public:
    enum ThemeStyle { Dark = 0, Light = 1 };
    static constexpr int kColorCount = 10;

    explicit BackgroundColorBox(
        Qt::ArrowType direction = Qt::DownArrow, QWidget *parent = nullptr, ThemeStyle style = Dark);

    // Takes a button id (0 to 9) and acts as a click on it; other ids are ignored.
    void setColor(int id);
    // The colour of the checked button, -1 while none is checked.
    int getSelectedColor() const;
    // An empty path takes the folder's "right_arrow_bkg.png".
    void setArrow(Qt::ArrowType direction, QString imagePath);

signals:
    void colorChanged(int color);

protected:
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onColorButtonClicked(int id);

private:
    QPixmap m_background;
    QString m_imageFolder;
    QButtonGroup m_buttonGroup;
    QVector<int> m_colors;
};
