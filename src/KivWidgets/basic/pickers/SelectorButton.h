#pragma once

#include "kivwidgets_global.h"

#include <QPushButton>

// A push button drawn as a card: icon, bold title and wrapped grey description.
class KIVWIDGETS_EXPORT SelectorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit SelectorButton(QWidget *parent = nullptr);

    // The contents show at the next paint.
    void setContent(QString icon, QString title, QString description);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QString m_title;
    QString m_description;
    // Other pictures and missing files are not offered to the SVG parser, which would only complain.
    bool m_svgIcon = false;
};
