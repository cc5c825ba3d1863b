#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class InnerComboBox;
class QComboBox;

// A compact chooser: a combo box between a previous and a next button
// ("btnPrev", "btnNext") that step through its items with wrap-around. While
// its list is open the chooser carries the dynamic property "popup" = true.
class KIVWIDGETS_EXPORT KivSwitchComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit KivSwitchComboBox(QWidget *parent = nullptr);

    // The host fills, reads and watches the items through this box.
    QComboBox *comboBox() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onPrev();
    void onNext();

private:
    // Moves the current index by delta, wrapping at both ends.
    void step(int delta);

    InnerComboBox *m_comboBox = nullptr;
};
