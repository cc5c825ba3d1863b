#pragma once

#include "kivwidgets_global.h"

#include <QModelIndex>
#include <QVariant>
#include <QWidget>

#include <functional>

class LessonEditComboBoxItem;
class QListView;
class QStandardItemModel;

namespace Ui {
class TwoListViewPopupWidget;
}

// A chooser with two lists of (text, value) rows side by side. A row with a
// valid value other than 0 cannot be selected (the delegate draws it locked
// with an upgrade button). Clicks and current-row changes leave through the
// callbacks handed to setFunc; the widget decides nothing about the rows.
class KIVWIDGETS_EXPORT TwoListViewPopupWidget : public QWidget
{
    Q_OBJECT

public:
    using IndexFunc = std::function<void(const QModelIndex &)>;
    using VoidFunc = std::function<void()>;
    using CurrentChangedFunc = std::function<void(const QModelIndex &current, const QModelIndex &previous)>;

    explicit TwoListViewPopupWidget(QWidget *parent = nullptr);
    ~TwoListViewPopupWidget() override;

    void appendLeftRow(const QString &text, const QVariant &value);
    void appendRightRow(const QString &text, const QVariant &value);

    // Each replaces the stored callback; an empty one switches that event off.
    void setFunc(IndexFunc leftClicked, IndexFunc rightClicked, VoidFunc leftUpgrade, VoidFunc rightUpgrade,
        CurrentChangedFunc leftCurrentChanged, CurrentChangedFunc rightCurrentChanged);
    // The view whose viewport both delegates repaint on hover.
    void setListParentView(QWidget *view);

    QListView *leftListView() const;
    QListView *rightListView() const;
    QStandardItemModel *getLeftModel() const;
    QStandardItemModel *getRightModel() const;

    // The text of a row; empty, with a warning, for a row that does not exist.
    QString getDataByRowIndex(int row, bool right) const;

private:
    static void appendRow(QStandardItemModel *model, const QString &text, const QVariant &value);

    Ui::TwoListViewPopupWidget *m_ui = nullptr;
    LessonEditComboBoxItem *m_leftDelegate = nullptr;
    LessonEditComboBoxItem *m_rightDelegate = nullptr;
    QStandardItemModel *m_leftModel = nullptr;
    QStandardItemModel *m_rightModel = nullptr;
    IndexFunc m_leftClicked;
    IndexFunc m_rightClicked;
    VoidFunc m_leftUpgrade;
    VoidFunc m_rightUpgrade;
    CurrentChangedFunc m_leftCurrentChanged;
    CurrentChangedFunc m_rightCurrentChanged;
};
