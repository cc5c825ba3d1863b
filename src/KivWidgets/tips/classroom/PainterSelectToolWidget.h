#pragma once

#include "kivwidgets_global.h"

#include "frames/panels/ActionImages.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class KivToolButton;

// Pop-up in which the user picks the whiteboard's selection mode. The choice
// is kept in the setting "SelectType"; a click reports it and hides the
// pop-up. A write pad drives it through the *WritePadSelect calls.
class KIVWIDGETS_EXPORT PainterSelectToolWidget : public QWidget
{
    Q_OBJECT

public:
    enum SelectType { FrameSelect = 0, FreeSelect = 1 };

    explicit PainterSelectToolWidget(bool light = false, QWidget *parent = nullptr);

    void setCurrentSelect(SelectType type);
    int getSelectType() const;
    ActionImages getImages() const;

    void nextWritePadSelect();
    void backWritePadSelect();
    void sureWritePadSelect();
    void resetWritePadSelect();

signals:
    void selectedChanged(int id);
    void widgetHide();

protected:
    bool event(QEvent *event) override;

private:
    void onSelectChanged(int id);
    KivToolButton *createButton(const QString &text, const QString &firstImage, const QString &secondImage);
    void setCurrentWritePadSelectState(bool on);

    int m_buttonWidth = 0;
    int m_writePadIndex = -1;
    KivToolButton *m_frameButton = nullptr;
    KivToolButton *m_freeButton = nullptr;
    QButtonGroup *m_group = nullptr;
    QList<KivToolButton *> m_buttons;
};
