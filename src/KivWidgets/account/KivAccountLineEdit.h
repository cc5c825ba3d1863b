#pragma once

#include "account/KivCompleteLineEdit.h"

#include <QStringList>

class KivAccountModel;
class QAbstractItemDelegate;
class QModelIndex;

// The account entry of a sign-in form: typing the start of a remembered
// account completes it inline with the rest selected, and the pop-up lists
// the remembered accounts filtered by what was typed.
class KIVWIDGETS_EXPORT KivAccountLineEdit : public KivCompleteLineEdit
{
    Q_OBJECT

public:
    explicit KivAccountLineEdit(QWidget *parent = nullptr);

    static constexpr int kPopupWidth = 216;
    static constexpr int kRowHeight = 29;
    static constexpr int kMaxRows = 5;

    // The same string twice gives two rows but one completion.
    void addItem(const QString &item);
    void addItems(const QStringList &items);
    void removeItem(int row);
    void setItemDelegate(QAbstractItemDelegate *delegate);
    void allowCompleterIndex(bool allow);
    QStringList completionItems() const { return m_completions; }

signals:
    // The row of the account model picked in the pop-up.
    void currentIndexChanged(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void currentTextChanged(const QString &text);
    void currentIndex(const QModelIndex &index);

private:
    void adjustHeight() override;
    void completerText(const QString &text);

    KivAccountModel *m_accountModel = nullptr;
    QStringList m_completions;
    bool m_inCompletion = false;
};
