#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QMap>
#include <QToolButton>

// A microphone button whose picture fills from the bottom up to the input
// level, in the colour of the highest threshold the level reaches.
class KIVWIDGETS_EXPORT KivLevelButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KivLevelButton(QWidget *parent = nullptr);
    ~KivLevelButton() override;

    // Replaces the colour of an equal threshold.
    void addLevelColor(double threshold, QColor color);

public slots:
    void clear();
    // A fraction of the full height, 0 to 1.
    void setLevel(double level);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor levelColor() const;

    double m_level = 0;
    QMap<double, QColor> m_levelColors;
    QString m_normalPicture;
    QString m_checkedPicture;
    // Under the pointer the button looks as it does otherwise.
    QString m_normalHoverPicture;
    QString m_checkedHoverPicture;
};
