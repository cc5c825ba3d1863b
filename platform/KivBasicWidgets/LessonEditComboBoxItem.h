#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

// Row painter of the lesson pickers. A row the model marks not selectable is
// locked: it is drawn greyed with an upgrade button at its right end. A left
// click on a free row reports clickedItem, one on a locked row's upgrade
// button clickedUpgradeButton.
class LessonEditComboBoxItem : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 32;
    static constexpr int kUpgradeButtonWidth = 64;
    static constexpr int kUpgradeButtonHeight = 20;
    static constexpr int kUpgradeButtonMargin = 8;

    explicit LessonEditComboBoxItem(QObject *parent = nullptr);

    // The view whose viewport is repainted when the hovered row changes.
    void setParentView(QWidget *view);
    QWidget *parentView() const { return m_parentView; }
    // Clicks further right than this many pixels from a row's left edge do
    // not count as a row click (0: the whole row counts).
    void setEditorEventWidth(int width);
    int editorEventWidth() const { return m_editorEventWidth; }

    static bool isLockedRow(const QModelIndex &index);
    static QRect upgradeButtonRect(const QRect &rowRect);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void clickedItem(const QModelIndex &index);
    void clickedUpgradeButton();

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QPointer<QWidget> m_parentView;
    int m_editorEventWidth = 0;
    QPersistentModelIndex m_hovered;
};
