#include "VuListView.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QtMath>

namespace {

int scaled(int length, double scale)
{
    return qFloor(length * scale);
}

} // namespace

// One good: picture, name over price, action button.
class VuListRow : public QWidget
{
public:
    VuListRow(double scale, QWidget *parent) : QWidget(parent), m_scale(scale)
    {
        setObjectName(QStringLiteral("VuListRow"));
        setAttribute(Qt::WA_StyledBackground);
        setFixedHeight(scaled(VuListView::kRowHeight, scale));
        setStyleSheet(QStringLiteral("#VuListRow{background:transparent;border:none;}"
                                     "QLabel#nameLabel{color:#E6E6E6;font-size:%1px;}"
                                     "QLabel#priceLabel{color:#FF9F43;font-size:%2px;}"
                                     "QLabel#pictureLabel{background:#2C2C2E;border-radius:%3px;}"
                                     "QPushButton#actionButton{background:#3D7EFF;color:#FFFFFF;border:none;"
                                     "border-radius:%4px;font-size:%2px;padding:0px %3px;}")
                          .arg(scaled(16, scale))
                          .arg(scaled(14, scale))
                          .arg(scaled(8, scale))
                          .arg(scaled(16, scale)));

        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, scaled(8, scale), scaled(16, scale), scaled(8, scale));
        layout->setSpacing(scaled(12, scale));
        m_picture = new QLabel(this);
        m_picture->setObjectName(QStringLiteral("pictureLabel"));
        m_picture->setFixedSize(pictureSize());
        m_picture->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_picture);

        auto *texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(scaled(6, scale));
        m_name = new QLabel(this);
        m_name->setObjectName(QStringLiteral("nameLabel"));
        m_name->setTextFormat(Qt::PlainText);
        m_name->setMinimumWidth(1);
        m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_price = new QLabel(this);
        m_price->setObjectName(QStringLiteral("priceLabel"));
        m_price->setTextFormat(Qt::PlainText);
        texts->addStretch();
        texts->addWidget(m_name);
        texts->addWidget(m_price);
        texts->addStretch();
        layout->addLayout(texts, 1);

        m_action = new QPushButton(this);
        m_action->setObjectName(QStringLiteral("actionButton"));
        m_action->setFixedHeight(scaled(32, scale));
        m_action->setCursor(Qt::PointingHandCursor);
        layout->addWidget(m_action, 0, Qt::AlignVCenter);
    }

    QPushButton *actionButton() const { return m_action; }
    const VuItemInfo &info() const { return m_info; }

    void setInfo(const VuItemInfo &info)
    {
        // A refreshed record without a picture keeps the one already shown.
        const QPixmap image = info.image.isNull() && info.goodsId == m_info.goodsId ? m_info.image : info.image;
        m_info = info;
        setImage(image);
        m_fullName = info.name;
        m_price->setText(info.price);
        m_action->setText(info.actionText);
        elideName();
    }

    void setImage(const QPixmap &image)
    {
        m_info.image = image;
        if (image.isNull()) {
            m_picture->setPixmap(QPixmap());
            return;
        }
        // Scaled once per picture, not per paint.
        const qreal ratio = devicePixelRatioF();
        QPixmap shown = image.scaled(pictureSize() * ratio, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        m_picture->setPixmap(shown);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        elideName();
    }

private:
    QSize pictureSize() const { return QSize(scaled(88, m_scale), scaled(88, m_scale)); }

    void elideName()
    {
        const int width = qMax(1, m_name->width());
        m_name->setText(QFontMetrics(m_name->font()).elidedText(m_fullName, Qt::ElideRight, width));
        m_name->setToolTip(m_fullName);
    }

    const double m_scale;
    VuItemInfo m_info;
    QString m_fullName;
    QLabel *m_picture = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_price = nullptr;
    QPushButton *m_action = nullptr;
};

VuListView::VuListView(double scale, QWidget *parent) : QWidget(parent), m_scale(scale)
{
    setFixedWidth(scaled(kWidth, scale));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("noticeLabel"));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("QLabel{color:#868686;font-size:%1px;padding:%2px;}")
                                .arg(scaled(14, scale))
                                .arg(scaled(12, scale)));
    m_notice->hide();
    m_noticeButton = new QPushButton(this);
    m_noticeButton->setObjectName(QStringLiteral("noticeButton"));
    m_noticeButton->setFixedHeight(scaled(36, scale));
    m_noticeButton->setStyleSheet(QStringLiteral("QPushButton{background:#3D7EFF;color:#FFFFFF;border:none;"
                                                 "border-radius:%1px;font-size:%2px;padding:0px %3px;}")
                                      .arg(scaled(18, scale))
                                      .arg(scaled(14, scale))
                                      .arg(scaled(16, scale)));
    m_noticeButton->hide();
    connect(m_noticeButton, &QPushButton::clicked, this, &VuListView::addSellGoods);
    m_layout->addWidget(m_notice);
    m_layout->addWidget(m_noticeButton, 0, Qt::AlignHCenter);
}

VuListView::~VuListView() = default;

int VuListView::indexOf(uint goodsId) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->info().goodsId == goodsId)
            return i;
    }
    return -1;
}

VuListRow *VuListView::addRow(const VuItemInfo &item)
{
    auto *row = new VuListRow(m_scale, this);
    row->setInfo(item);
    connect(row->actionButton(), &QPushButton::clicked, this, [this, row] { emit clickItem(row->info().goodsId); });
    m_layout->addWidget(row);
    m_rows.append(row);
    return row;
}

void VuListView::updateAllItems(const QList<VuItemInfo> &items)
{
    qDeleteAll(m_rows);
    m_rows.clear();
    for (const VuItemInfo &item : items) {
        const int index = indexOf(item.goodsId);
        if (index >= 0)
            m_rows.at(index)->setInfo(item);
        else
            addRow(item);
    }
    goodsChanged();
}

void VuListView::updateItem(const VuItemInfo &item)
{
    const int index = indexOf(item.goodsId);
    if (index >= 0)
        m_rows.at(index)->setInfo(item);
    else
        addRow(item);
    goodsChanged();
}

void VuListView::removeItem(int goodsId)
{
    const int index = indexOf(static_cast<uint>(goodsId));
    if (index < 0)
        return;
    delete m_rows.takeAt(index);
    goodsChanged();
}

void VuListView::clear()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    goodsChanged();
}

void VuListView::updateImage(uint goodsId, const QPixmap &image)
{
    const int index = indexOf(goodsId);
    if (index >= 0)
        m_rows.at(index)->setImage(image);
}

bool VuListView::isEmpty() const
{
    return m_rows.isEmpty();
}

int VuListView::getCount() const
{
    return m_rows.size();
}

QRect VuListView::getRectById(uint goodsId) const
{
    const int index = indexOf(goodsId);
    if (index < 0)
        return QRect();
    const VuListRow *row = m_rows.at(index);
    return QRect(row->mapToGlobal(QPoint(0, 0)), row->size());
}

std::optional<VuItemInfo> VuListView::itemById(uint goodsId) const
{
    const int index = indexOf(goodsId);
    if (index < 0)
        return std::nullopt;
    return m_rows.at(index)->info();
}

void VuListView::goodsChanged()
{
    updateNotice();
    m_layout->invalidate();
    setFixedHeight(m_layout->minimumSize().height());
    emit sizeChanged();
}

void VuListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit sizeChanged();
}

VuListSellView::VuListSellView(double scale, QWidget *parent) : VuListView(scale, parent)
{
    notice()->setText(qtTrId("ID_Vu_NoGoodsOnSale"));
    noticeButton()->setText(qtTrId("ID_Vu_AddGoods"));
    goodsChanged();
}

void VuListSellView::updateNotice()
{
    const bool offer = isEmpty() && isSignalConnected(QMetaMethod::fromSignal(&VuListView::addSellGoods));
    notice()->setVisible(offer);
    noticeButton()->setVisible(offer);
}

void VuListSellView::connectNotify(const QMetaMethod &signal)
{
    // Connections come and go inside connect(): refresh once control is back.
    if (signal == QMetaMethod::fromSignal(&VuListView::addSellGoods))
        QMetaObject::invokeMethod(
            this, [this] { goodsChanged(); }, Qt::QueuedConnection);
}

void VuListSellView::disconnectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&VuListView::addSellGoods))
        QMetaObject::invokeMethod(
            this, [this] { goodsChanged(); }, Qt::QueuedConnection);
}

VuListUnSellView::VuListUnSellView(double scale, QWidget *parent) : VuListView(scale, parent)
{
    notice()->setText(qtTrId("ID_Vu_NothingOnSaleTip"));
    goodsChanged();
}

void VuListUnSellView::setSellIsEmpty(bool empty)
{
    if (m_sellIsEmpty == empty)
        return;
    m_sellIsEmpty = empty;
    goodsChanged();
}

void VuListUnSellView::updateNotice()
{
    notice()->setVisible(m_sellIsEmpty && !isEmpty());
}
