#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// One good of the in-class shop.
struct VuItemInfo {
    uint goodsId = 0;
    QString name;
    QString price;
    QString imageUrl;
    // Caption of the row's action button (buy, put up, take down).
    QString actionText;
    QPixmap image;
    int stock = 0;
    bool onSale = false;
    int soldCount = 0;
    bool free = false;
    bool limited = false;
    // The good cannot be bought by this user.
    bool cannotBuy = false;
};

class VuListRow;

// The goods of the in-class shop as rows of picture, name, price and action
// button, one row per good id, in the order the goods arrived. The list sizes
// itself to its rows; it tells sizeChanged() after every change of its goods
// and of its size.
class VuListView : public QWidget
{
    Q_OBJECT

public:
    VuListView(double scale, QWidget *parent = nullptr);
    ~VuListView() override;

    // Replaces all goods.
    void updateAllItems(const QList<VuItemInfo> &items);
    // Replaces the good with that id (keeping its picture when the record
    // brings none), or appends it.
    void updateItem(const VuItemInfo &item);
    // The id as the same 32 bits as a good id.
    void removeItem(int goodsId);
    void clear();
    void updateImage(uint goodsId, const QPixmap &image);

    bool isEmpty() const;
    int getCount() const;
    // The good's row in global coordinates; empty when the good is not listed.
    QRect getRectById(uint goodsId) const;
    // The record held for the id; none when the good is not listed.
    std::optional<VuItemInfo> itemById(uint goodsId) const;

    static constexpr int kRowHeight = 104;
    // Fits a shop panel's content less its scroll bar.
    static constexpr int kWidth = 343;

signals:
    // The action button of a good's row was clicked.
    void clickItem(uint goodsId);
    // The on-sale list asks for goods to be put on sale.
    void addSellGoods();
    void sizeChanged();

protected:
    // Shown above the rows while the list wants to say something of itself.
    QLabel *notice() const { return m_notice; }
    QPushButton *noticeButton() const { return m_noticeButton; }
    // Shows or hides the notice for the current goods.
    virtual void updateNotice() = 0;
    void goodsChanged();
    void resizeEvent(QResizeEvent *event) override;

    const double m_scale;

private:
    int indexOf(uint goodsId) const;
    VuListRow *addRow(const VuItemInfo &item);

    QVBoxLayout *m_layout = nullptr;
    QLabel *m_notice = nullptr;
    QPushButton *m_noticeButton = nullptr;
    QList<VuListRow *> m_rows;
};

// The goods on sale. While empty it offers to add goods, as long as someone
// listens to addSellGoods().
class VuListSellView : public VuListView
{
    Q_OBJECT

public:
    VuListSellView(double scale, QWidget *parent = nullptr);

protected:
    void updateNotice() override;
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;
};

// The goods not on sale. Told that nothing is on sale, it says so above its
// goods.
class VuListUnSellView : public VuListView
{
    Q_OBJECT

public:
    VuListUnSellView(double scale, QWidget *parent = nullptr);

    void setSellIsEmpty(bool empty);

protected:
    void updateNotice() override;

private:
    bool m_sellIsEmpty = false;
};
