#include "NetworkCameraCompleteLineEdit.h"

#include <QFocusEvent>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QVBoxLayout>

NetworkCameraCompleteLineEdit::NetworkCameraCompleteLineEdit(QWidget *parent) : QLineEdit(parent)
{
    m_popup = new QWidget(this);
    m_popup->setWindowFlags(m_popup->windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    m_popup->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_popup->setFocusPolicy(Qt::NoFocus);

    m_list = new QListView;
    m_list->setStyleSheet(QStringLiteral("border: none; padding:0px; background: #3f3f3f;"));
    m_list->setItemDelegate(new netWorkCameraItem(m_list));
    m_model = new QStringListModel(this);
    layout->addWidget(m_list);
    m_popup->hide();

    setDisConnect(false);
    connect(m_list, &QListView::clicked, this, &NetworkCameraCompleteLineEdit::completeText);

    installEventFilter(this);
    if (parent)
        parent->installEventFilter(this);
}

NetworkCameraCompleteLineEdit::~NetworkCameraCompleteLineEdit()
{
    if (m_list) {
        m_list->hide();
        m_entries.clear();
        m_list->deleteLater();
    }
    m_popup->hide();
    m_popup->deleteLater();
}

void NetworkCameraCompleteLineEdit::setList(const QStringList &list)
{
    m_entries = list;
}

void NetworkCameraCompleteLineEdit::addCustomText(const QString &text)
{
    if (!m_entries.contains(text, Qt::CaseSensitive))
        m_entries.append(text);
}

void NetworkCameraCompleteLineEdit::removeCusromText(const QString &text)
{
    m_entries.removeOne(text);
}

void NetworkCameraCompleteLineEdit::clearList()
{
    m_entries.clear();
}

void NetworkCameraCompleteLineEdit::setCompleteStatus(bool enabled)
{
    m_completeStatus = enabled;
}

void NetworkCameraCompleteLineEdit::setChosse(bool chosen)
{
    m_chosen = chosen;
}

void NetworkCameraCompleteLineEdit::setCompleter(const QString &text)
{
    if (!m_model || m_entries.isEmpty() || !m_completeStatus || m_chosen)
        return;
    QStringList matches;
    for (const QString &entry : qAsConst(m_entries)) {
        if (entry.contains(text, Qt::CaseSensitive))
            matches.append(entry);
    }
    if (text.isEmpty()) {
        m_model->setStringList(m_entries);
        setText(QString());
    } else {
        m_model->setStringList(matches);
    }
    if (matches.isEmpty()) {
        hidePopup();
        return;
    }
    m_list->setModel(m_model);
    const int rows = m_model->rowCount();
    if (rows == 0) {
        hidePopup();
        return;
    }
    const int height = qMin(kRowHeight * rows, kRowHeight * kMaxVisibleRows);
    const QPoint origin = mapToGlobal(QPoint(0, this->height()));
    m_list->show();
    m_popup->move(origin.x(), origin.y() + 1);
    m_popup->setMinimumWidth(width());
    m_popup->setMaximumWidth(width());
    m_popup->setFixedHeight(height);
    m_popup->show();
    m_popup->raise();
}

void NetworkCameraCompleteLineEdit::setDisConnect(bool disconnect)
{
    if (disconnect)
        QObject::disconnect(this, &QLineEdit::textChanged, this, &NetworkCameraCompleteLineEdit::ontextChange);
    else
        connect(this, &QLineEdit::textChanged, this, &NetworkCameraCompleteLineEdit::ontextChange);
}

void NetworkCameraCompleteLineEdit::closeLineedit()
{
    hidePopup();
}

void NetworkCameraCompleteLineEdit::hidePopup()
{
    if (m_list)
        m_list->hide();
    m_popup->hide();
}

bool NetworkCameraCompleteLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == this) {
            emit focusIn();
            m_chosen = false;
            setCompleter(text());
        } else {
            m_chosen = true;
            hidePopup();
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void NetworkCameraCompleteLineEdit::focusInEvent(QFocusEvent *event)
{
    emit focusIn();
    setCompleter(text());
    QLineEdit::focusInEvent(event);
}

void NetworkCameraCompleteLineEdit::completeText(const QModelIndex &index)
{
    m_chosen = true;
    const QString chosen = index.data(Qt::DisplayRole).toString();
    hidePopup();
    emit completeTextClicked(chosen);
}

void NetworkCameraCompleteLineEdit::ontextChange(const QString &text)
{
    m_chosen = false;
    setCompleter(text);
}

netWorkCameraItem::netWorkCameraItem(QObject *parent) : QStyledItemDelegate(parent) { }

void netWorkCameraItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    if (option.state.testFlag(QStyle::State_MouseOver)) {
        painter->setPen(QColor(0xFF, 0xFF, 0xFF));
        painter->fillRect(option.rect, QColor(0x4C, 0x4C, 0x4C));
    } else {
        painter->setPen(QColor(0xB0, 0xB0, 0xB0));
        painter->fillRect(option.rect, QColor(0x3F, 0x3F, 0x3F));
    }
    QString text = index.data(Qt::DisplayRole).toString();
    const QRect textRect = option.rect.adjusted(10, 5, -10, 0);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) > textRect.width())
        text = metrics.elidedText(text, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignVCenter, text);
    painter->restore();
}

QSize netWorkCameraItem::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return { 200, NetworkCameraCompleteLineEdit::kRowHeight };
}
