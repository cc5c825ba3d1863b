#pragma once

#include "kivwidgets_global.h"

#include <QLineEdit>
#include <QStringList>
#include <QStyledItemDelegate>

class QListView;
class QStringListModel;

// The entry for a network camera's address. While the user types, or when
// the entry gets focus or is pressed, a dark pop-up under it offers the
// remembered addresses that contain the text; a click on one is reported.
class KIVWIDGETS_EXPORT NetworkCameraCompleteLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 30;
    static constexpr int kMaxVisibleRows = 6;

    // The entry watches presses on its parent to close the pop-up.
    explicit NetworkCameraCompleteLineEdit(QWidget *parent = nullptr);
    ~NetworkCameraCompleteLineEdit() override;

    void setList(const QStringList &list);
    // Case-sensitive: an address already there is not added again.
    void addCustomText(const QString &text);
    // Removes the first equal address only.
    void removeCusromText(const QString &text);
    // The pop-up keeps what it shows.
    void clearList();
    // false keeps the pop-up shut until set true again.
    void setCompleteStatus(bool enabled);
    void setChosse(bool chosen);
    // Filters the addresses by the text and opens, resizes or closes the pop-up.
    void setCompleter(const QString &text);
    // true stops typing from filtering; false connects it again, once more
    // each time it is called.
    void setDisConnect(bool disconnect);
    void closeLineedit();

    QStringList entries() const { return m_entries; }
    QWidget *popup() const { return m_popup; }
    QListView *listView() const { return m_list; }

signals:
    void completeTextClicked(const QString &text);
    void focusIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void completeText(const QModelIndex &index);
    void ontextChange(const QString &text);
    void hidePopup();

    QStringList m_entries;
    QListView *m_list = nullptr;
    QStringListModel *m_model = nullptr;
    bool m_completeStatus = true;
    // A choice was made or the user pressed elsewhere.
    bool m_chosen = false;
    QWidget *m_popup = nullptr;
};

// The rows of the address pop-up: light text on dark grey, lighter under the
// pointer, elided at the right.
class KIVWIDGETS_EXPORT netWorkCameraItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit netWorkCameraItem(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
