#pragma once

#include "kivwidgets_global.h"

#include <QComboBox>

class QListView;

// A combo box whose items open in a plain list window of its own, just below
// the box, tall enough for every item.
class KIVWIDGETS_EXPORT StyledComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit StyledComboBox(QWidget *parent = nullptr);

protected:
    void showPopup() override;
    void hidePopup() override;

private:
    void chooseRow(const QModelIndex &index);

    QListView *m_popupList = nullptr;
};
