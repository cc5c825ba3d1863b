#include "KivAccountLineEdit.h"

#include "KivAccountModel.h"

#include <QKeyEvent>
#include <QListView>
#include <QSortFilterProxyModel>

#include <algorithm>

KivAccountLineEdit::KivAccountLineEdit(QWidget *parent) : KivCompleteLineEdit(parent)
{
    m_accountModel = new KivAccountModel(this);
    setModel(m_accountModel);
    // After the base's own handlers: the pop-up is filtered, or the text set
    // and the pop-up closed, by the time these run.
    connect(this, &QLineEdit::textChanged, this, &KivAccountLineEdit::currentTextChanged);
    connect(popup(), &QAbstractItemView::clicked, this, &KivAccountLineEdit::currentIndex);
}

void KivAccountLineEdit::addItem(const QString &item)
{
    m_accountModel->append(item);
    if (!m_completions.contains(item))
        m_completions.append(item);
}

void KivAccountLineEdit::addItems(const QStringList &items)
{
    m_accountModel->append(items);
    m_completions.append(items);
}

void KivAccountLineEdit::removeItem(int row)
{
    const QStringList before = m_accountModel->items();
    m_accountModel->removeItem(row);
    // A removed account must stop completing; completing it would find no
    // row showing it and write the fallback text instead.
    if (row >= 0 && row < before.size() && !m_accountModel->items().contains(before.at(row)))
        m_completions.removeAll(before.at(row));
}

void KivAccountLineEdit::setItemDelegate(QAbstractItemDelegate *delegate)
{
    popup()->setItemDelegate(delegate);
}

void KivAccountLineEdit::allowCompleterIndex(bool allow)
{
    setAllowCompleterIndex(allow);
}

void KivAccountLineEdit::currentTextChanged(const QString &text)
{
    completerText(text);
    adjustHeight();
}

void KivAccountLineEdit::completerText(const QString &text)
{
    if (text.isEmpty() || m_inCompletion)
        return;
    const auto found = std::find_if(
        m_completions.cbegin(), m_completions.cend(), [&text](const QString &s) { return s.startsWith(text); });
    if (found == m_completions.cend())
        return;
    const QString completion = *found;
    m_inCompletion = true;
    KivCompleteLineEdit::setText(completion);
    setSelection(completion.size(), text.size() - completion.size());
    // The pause the base starts after setting a text would drop the keys
    // typed right after a completion.
    stopSuppressing();
    m_inCompletion = false;
}

void KivAccountLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace) {
        const QString t = text();
        const QString selected = selectedText();
        if (t != selected) {
            QLineEdit::setText(t.left(qMax(0, t.size() - selected.size() - 1)));
            return;
        }
        clear();
    }
    KivCompleteLineEdit::keyPressEvent(event);
}

void KivAccountLineEdit::currentIndex(const QModelIndex &index)
{
    int row = index.row();
    if (const auto *proxy = qobject_cast<const QSortFilterProxyModel *>(popup()->model()))
        row = proxy->mapToSource(index).row();
    emit currentIndexChanged(row);
}

void KivAccountLineEdit::adjustHeight()
{
    const int rows = qMin(popup()->model()->rowCount(), kMaxRows);
    setPopupSize(QSize(kPopupWidth, rows * kRowHeight));
}
