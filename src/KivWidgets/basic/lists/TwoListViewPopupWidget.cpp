#include "TwoListViewPopupWidget.h"

#include "KivLogging_p.h"
#include "ui_TwoListViewPopupWidget.h"

#include "LessonEditComboBoxItem.h"

#include <QDebug>
#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace {

constexpr int kEditorEventWidth = 150;
constexpr int kHasValueRole = Qt::UserRole + 1;
constexpr int kValueRole = Qt::UserRole + 2;

} // namespace

TwoListViewPopupWidget::TwoListViewPopupWidget(QWidget *parent) : QWidget(parent), m_ui(new Ui::TwoListViewPopupWidget)
{
    m_ui->setupUi(this);

    m_leftDelegate = new LessonEditComboBoxItem(this);
    m_leftDelegate->setParentView(this);
    m_rightDelegate = new LessonEditComboBoxItem(this);
    m_rightDelegate->setParentView(this);
    m_leftModel = new QStandardItemModel(this);
    m_rightModel = new QStandardItemModel(this);

    m_ui->listViewLeft->setItemDelegate(m_leftDelegate);
    m_ui->listViewRight->setItemDelegate(m_rightDelegate);
    m_leftDelegate->setEditorEventWidth(kEditorEventWidth);
    m_rightDelegate->setEditorEventWidth(kEditorEventWidth);
    m_ui->listViewLeft->setModel(m_leftModel);
    m_ui->listViewRight->setModel(m_rightModel);

    const auto logClick = [](const QModelIndex &index) { qCInfo(lcKivBasic) << "GGGGGG click" << index; };
    connect(m_ui->listViewLeft, &QListView::clicked, this, logClick);
    connect(m_ui->listViewRight, &QListView::clicked, this, logClick);

    connect(m_leftDelegate, &LessonEditComboBoxItem::clickedItem, this, [this](const QModelIndex &index) {
        qCInfo(lcKivBasic) << "GGGGGGGGG clickeditem" << index;
        if (m_leftClicked)
            m_leftClicked(index);
    });
    connect(m_rightDelegate, &LessonEditComboBoxItem::clickedItem, this, [this](const QModelIndex &index) {
        if (m_rightClicked)
            m_rightClicked(index);
    });
    connect(m_leftDelegate, &LessonEditComboBoxItem::clickedUpgradeButton, this, [this] {
        if (m_leftUpgrade)
            m_leftUpgrade();
    });
    connect(m_rightDelegate, &LessonEditComboBoxItem::clickedUpgradeButton, this, [this] {
        if (m_rightUpgrade)
            m_rightUpgrade();
    });
    connect(m_ui->listViewLeft->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current, const QModelIndex &previous) {
            if (m_leftCurrentChanged)
                m_leftCurrentChanged(current, previous);
        });
    connect(m_ui->listViewRight->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current, const QModelIndex &previous) {
            if (m_rightCurrentChanged)
                m_rightCurrentChanged(current, previous);
        });
}

TwoListViewPopupWidget::~TwoListViewPopupWidget()
{
    delete m_ui;
}

void TwoListViewPopupWidget::appendLeftRow(const QString &text, const QVariant &value)
{
    appendRow(m_leftModel, text, value);
}

void TwoListViewPopupWidget::appendRightRow(const QString &text, const QVariant &value)
{
    appendRow(m_rightModel, text, value);
}

void TwoListViewPopupWidget::appendRow(QStandardItemModel *model, const QString &text, const QVariant &value)
{
    auto *item = new QStandardItem(text);
    if (value.isValid()) {
        item->setData(true, kHasValueRole);
        item->setData(value, kValueRole);
        if (value != QVariant(0))
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    }
    model->appendRow(item);
}

void TwoListViewPopupWidget::setFunc(IndexFunc leftClicked, IndexFunc rightClicked, VoidFunc leftUpgrade,
    VoidFunc rightUpgrade, CurrentChangedFunc leftCurrentChanged, CurrentChangedFunc rightCurrentChanged)
{
    m_leftClicked = std::move(leftClicked);
    m_rightClicked = std::move(rightClicked);
    m_leftUpgrade = std::move(leftUpgrade);
    m_rightUpgrade = std::move(rightUpgrade);
    m_leftCurrentChanged = std::move(leftCurrentChanged);
    m_rightCurrentChanged = std::move(rightCurrentChanged);
}

void TwoListViewPopupWidget::setListParentView(QWidget *view)
{
    m_leftDelegate->setParentView(view);
    m_rightDelegate->setParentView(view);
}

QListView *TwoListViewPopupWidget::leftListView() const
{
    return m_ui->listViewLeft;
}

QListView *TwoListViewPopupWidget::rightListView() const
{
    return m_ui->listViewRight;
}

QStandardItemModel *TwoListViewPopupWidget::getLeftModel() const
{
    return m_leftModel;
}

QStandardItemModel *TwoListViewPopupWidget::getRightModel() const
{
    return m_rightModel;
}

QString TwoListViewPopupWidget::getDataByRowIndex(int row, bool right) const
{
    const QStandardItemModel *model = right ? m_rightModel : m_leftModel;
    const QMap<int, QVariant> data = model->itemData(model->index(row, 0));
    if (data.isEmpty()) {
        qCWarning(lcKivBasic).noquote() << QStringLiteral("[TwoListViewPopupWidget] no_row row=%1 right=%2")
                                               .arg(row)
                                               .arg(right ? QStringLiteral("true") : QStringLiteral("false"));
        return QString();
    }
    return data.first().toString();
}
