#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

#include <memory>

namespace Ui {
class KivRestartObscurationWidget;
}

// A translucent dark cover over a host widget whose content must start again,
// with Restart and Close in the middle. It follows its parent's size.
class KIVWIDGETS_EXPORT KivRestartObscurationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KivRestartObscurationWidget(QWidget *parent = nullptr);
    ~KivRestartObscurationWidget() override;

    // Large: 150 x 150 buttons, 120 x 120 icons, 20 px text and a 100 px gap;
    // otherwise 100 x 100, 80 x 80, 14 px and 60 px.
    void updateButtonSize(bool large);

signals:
    void restart();
    void closeWidget();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::KivRestartObscurationWidget> m_form;
};
