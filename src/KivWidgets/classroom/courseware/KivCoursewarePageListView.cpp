#include "KivCoursewarePageListView.h"
#include "ui_KivCoursewarePageListView.h"

#include "KivCoursewarePageModel.h"
#include "KivLogging_p.h"

#include "KivGesture.h"
#include "Model.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTimer>

namespace {

const char kNumberBoxStyle[]
    = " QLineEdit {\n        color:#FFFFFF;\n        font:14px;\n        selection-color: "
      "#000000;\n        border: none;\n        padding-left:10px;\n        padding-right:10px;"
      "\n        background: #2F2F2F;\n        selection-background-color: #B3D7FF;\n }";

const char kScrollBarStyle[]
    = "\nQScrollBar::vertical\n{\n    background:transparent;\n    border:none;\n    margin-top: 0px; \n    "
      "margin-right: 2px; \n    margin-bottom: 0px;\n    margin-left: 2px; \n}\nQScrollBar::handle:vertical\n{\n    "
      "background-color:#6D6D6D;\n    border:none;\n    border-radius:3px;\n    min-width: 6px; \n    max-width: "
      "6px;\n    min-height: 60px;\n}\nQScrollBar::add-line:vertical\n{\n    background:transparent;\n    "
      "border:none;\n}\nQScrollBar::sub-line:vertical\n{\n    background:transparent;\n    border:none;\n}\n"
      "QScrollBar::add-page:vertical\n{\n    background-color: transparent;\n    border:none;\n}\nQScrollBar::sub-"
      "page:vertical\n{\n    background-color: transparent;\n    border:none;\n}\nQScrollBar::handle:vertical:hover\n"
      "{\n    background-color:#B0B0B0;\n    border-radius:3px;\n    min-width: 6px;\n    max-width: 6px;\n    "
      "min-height:60px;\n}\n";

} // namespace

KivCoursewarePageListView::KivCoursewarePageListView(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::KivCoursewarePageListView>())
{
    m_form->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *shadow = new QGraphicsDropShadowEffect(m_form->widget);
    shadow->setColor(QColor(0x2F, 0x2F, 0x2F));
    shadow->setBlurRadius(5);
    shadow->setOffset(0, 1);
    m_form->widget->setGraphicsEffect(shadow);

    m_model = new KivCoursewarePageModel(this);
    m_delegate = new KivCoursewarePageItem(this);
    QListView *list = m_form->listView;
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setMouseTracking(true);
    list->viewport()->setAttribute(Qt::WA_Hover);
    list->setModel(m_model);
    list->setItemDelegate(m_delegate);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(list, &QListView::clicked, this, &KivCoursewarePageListView::onPageSelected);
    KivGesture::grabScroller(list->viewport(), true);

    m_form->widget->setFixedWidth(63);

    QLineEdit *box = m_form->lineEditPageNumber;
    box->setStyleSheet(QString::fromLatin1(kNumberBoxStyle));
    box->setAttribute(Qt::WA_MacShowFocusRect, false);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9][0-9][0-9][0-9]")), box));
    box->setMaxLength(4);
    for (const QKeySequence &key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }) {
        auto *action = new QAction(box);
        action->setShortcut(key);
        box->addAction(action);
        connect(action, &QAction::triggered, this, &KivCoursewarePageListView::onTriggered);
    }
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &KivCoursewarePageListView::onLineEditTextChanged);

    m_form->line->setStyleSheet(QStringLiteral("background-color: #3D3D3D;"));
    list->verticalScrollBar()->setFixedWidth(10);
    list->verticalScrollBar()->setStyleSheet(QString::fromLatin1(kScrollBarStyle));
}

KivCoursewarePageListView::~KivCoursewarePageListView() = default;

bool KivCoursewarePageListView::isTabletClass()
{
    const QPointer<Model> model = Model::getInstance();
    return model && model->isTabletClass();
}

void KivCoursewarePageListView::initPages(int count)
{
    if (count == 0)
        return;
    QStringList pages;
    for (int i = 0; i < count; ++i)
        pages.append(QString::number(i + 1));
    m_model->setPages(pages);
    if (count > kMaxUnscrolledPages)
        return;
    const int listHeight = kRowHeight * count;
    m_form->listView->setFixedHeight(listHeight);
    if (isTabletClass()) {
        m_form->widget->setFixedHeight(listHeight + 20);
        setFixedHeight(listHeight + 40);
    } else {
        m_form->widget->setFixedHeight(listHeight + 41);
        setFixedHeight(listHeight + 61);
    }
}

void KivCoursewarePageListView::selectRow(int row)
{
    m_model->setCurrentRow(row);
    m_form->listView->setCurrentIndex(m_model->index(row, 0));
    m_form->listView->viewport()->update();
}

void KivCoursewarePageListView::setCurrentPage(int page)
{
    if (m_model->rowCount() < 1 || page < 0 || page >= m_model->rowCount())
        return;
    selectRow(page);
    m_form->lineEditPageNumber->setText(QString::number(page + 1));
}

void KivCoursewarePageListView::setWidgetWidth(int width)
{
    m_form->widget->setFixedWidth(width);
}

int KivCoursewarePageListView::getTotalPage() const
{
    return m_model->rowCount();
}

void KivCoursewarePageListView::onPageSelected(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    selectRow(index.row());
    emit signalPageIndexClicked(m_model->index(index.row(), 0));
    m_form->lineEditPageNumber->setText(QString::number(index.row() + 1));
}

void KivCoursewarePageListView::skipPage()
{
    QLineEdit *box = m_form->lineEditPageNumber;
    if (box->text().isEmpty())
        return;
    int page = box->text().toInt();
    if (page == 0)
        page = 1;
    if (page > m_model->rowCount())
        page = m_model->rowCount();
    box->setText(QString::number(page));
    qCInfo(lcKivClassroom).noquote() << QStringLiteral("【课件快速跳转页面】课件翻页,index[%1]").arg(page);
    selectRow(page - 1);
    emit signalPageIndexClicked(m_model->index(page - 1, 0));
}

void KivCoursewarePageListView::onTriggered()
{
    if (!m_form->lineEditPageNumber->isVisible())
        return;
    skipPage();
    m_hidingAfterJump = true;
    hide();
    m_hidingAfterJump = false;
}

void KivCoursewarePageListView::onLineEditTextChanged(const QString &) { }

bool KivCoursewarePageListView::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden pop-up's box loses the focus because the pop-up went away, not
    // because the user left it to jump.
    if (watched == m_form->lineEditPageNumber && event->type() == QEvent::FocusOut && !m_hidingAfterJump && isVisible()
        && QApplication::focusWidget() != m_form->listView)
        skipPage();
    return QWidget::eventFilter(watched, event);
}

void KivCoursewarePageListView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

void KivCoursewarePageListView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const bool tablet = isTabletClass();
    m_form->lineEditPageNumber->setVisible(!tablet);
    m_form->line->setVisible(!tablet);
    const QSize spacer = tablet ? QSize(0, 0) : QSize(20, 4);
    m_form->spacerAboveLine->changeSize(spacer.width(), spacer.height(), QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_form->spacerBelowLine->changeSize(spacer.width(), spacer.height(), QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_form->horizontalLayout->invalidate();
    if (m_form->lineEditPageNumber->text().isEmpty())
        return;
    QTimer::singleShot(100, this, [this] {
        QLineEdit *box = m_form->lineEditPageNumber;
        box->setFocusPolicy(Qt::StrongFocus);
        box->setFocus();
        activateWindow();
        box->selectAll();
    });
}
