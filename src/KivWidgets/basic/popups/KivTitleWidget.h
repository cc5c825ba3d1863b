#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

namespace Ui {
class KivTitleWidget;
}

// The 24-pixel title bar of the dark dialog: title text, an optional
// minimise button and a close button, in the classroom or the normal look.
class KIVWIDGETS_EXPORT KivTitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KivTitleWidget(QWidget *parent = nullptr);
    ~KivTitleWidget() override;

signals:
    void signalClose();

public slots:
    void setTitleText(const QString &title);
    void setTitleStyle(bool inClassroom);
    void setMinimizeButtonVisible(bool visible);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::KivTitleWidget *ui;
};
