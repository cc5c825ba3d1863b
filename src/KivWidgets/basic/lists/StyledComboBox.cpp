#include "StyledComboBox.h"

#include <QListView>
#include <QStyledItemDelegate>

namespace {

constexpr int kPopupGap = 6;

} // namespace

StyledComboBox::StyledComboBox(QWidget *parent) : QComboBox(parent)
{
    setItemDelegate(new QStyledItemDelegate(this));
    m_popupList = new QListView(this);
    m_popupList->setWindowFlags(Qt::Popup);
    // Sized to its rows exactly, so a frame would cost the last row.
    m_popupList->setFrameShape(QFrame::NoFrame);
    m_popupList->setModel(model());
    // A choice in the list has to reach the box, as in Qt's own pop-up.
    connect(m_popupList, &QListView::clicked, this, &StyledComboBox::chooseRow);
    connect(m_popupList, &QListView::activated, this, &StyledComboBox::chooseRow);
}

void StyledComboBox::showPopup()
{
    if (count() == 0)
        return;
    // The host may have given the box another model since.
    if (m_popupList->model() != model())
        m_popupList->setModel(model());
    m_popupList->setModelColumn(modelColumn());
    m_popupList->setRootIndex(rootModelIndex());
    m_popupList->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
    m_popupList->setFixedWidth(width());
    m_popupList->setFixedHeight(m_popupList->sizeHintForRow(0) * count());
    m_popupList->move(mapToGlobal(rect().bottomLeft()) + QPoint(0, kPopupGap));
    m_popupList->show();
}

void StyledComboBox::hidePopup()
{
    QComboBox::hidePopup();
    m_popupList->hide();
}

void StyledComboBox::chooseRow(const QModelIndex &index)
{
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return;
    hidePopup();
    setCurrentIndex(index.row());
    emit activated(index.row());
    emit textActivated(itemText(index.row()));
}
