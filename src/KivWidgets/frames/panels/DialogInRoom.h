#pragma once

#include "kivwidgets_global.h"

#include "ActionImages.h"

#include <QDialog>
#include <QVBoxLayout>

class QHBoxLayout;
class QLabel;
class QToolButton;

// Dialog form of the classroom panel frame: always a frameless window of the
// dark look, moved by its 24-pixel title strip.
class KIVWIDGETS_EXPORT DialogInRoom : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 24;

    explicit DialogInRoom(QWidget *parent = nullptr);
    ~DialogInRoom() override;

    // Places the caller's button left of the title buttons added before it
    // and gives it the images; a null button is refused.
    QWidget *addTitleButton(QToolButton *button, const ActionImages &images);

protected:
    virtual void onCloseTriggered();
    void paintEvent(QPaintEvent *event) override;

    QLabel *m_titleLabel = nullptr;
    QToolButton *m_closeBtn = nullptr;
    QVBoxLayout m_contentLayout;
    QHBoxLayout *m_titleBtnLayout = nullptr;

private:
    QWidget *createTitleWidget();
};
