/*
 * Builds the cover picker and the pop-up around it. The shared data manager supplies the packages;
 * its signals build the grid as soon as a package exists and refresh it later. A click travels
 * from the delegate to the model, whose signal reaches onCurrentSelectedIndexChanged, which looks
 * up the cover, remembers it and reports picture and address. The pop-up only forwards calls and
 * signals to its picker.
 */
#include "IconGroupWidget.h"

#include "IconGroupDataManager.h"
#include "IconGroupDelegate.h"
#include "IconGroupListView.h"
#include "IconGroupModel.h"

#include "GlobalStyle.h"
#include "WaitingSpinnerWidget.h"

#include <QTime>
#include <QVBoxLayout>

#include <cstdlib>

IconGroupWidget::IconGroupWidget(QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_dataManager(IconGroupDataManager::instance())
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    connect(
        m_dataManager, &IconGroupDataManager::packagesLoadedFinised, this, &IconGroupWidget::onPackagesLoadedFinised);
    connect(m_dataManager, &IconGroupDataManager::recvedSize, this, &IconGroupWidget::onRecvedSize);
    m_spinner = new WaitingSpinnerWidget(this, true, true);
    // Gives a grid at once when the manager already holds packages. Otherwise m_model stays null
    // and the manager's signals try again.
    initUi();
}

IconGroupWidget::~IconGroupWidget() = default;

void IconGroupWidget::requestData()
{
    m_dataManager->requestData();
}

bool IconGroupWidget::isLoaded() const
{
    return m_dataManager->isLoaded();
}

bool IconGroupWidget::isEmpty() const
{
    return m_dataManager->packageKeys().isEmpty();
}

// Collects the ready covers of package 0 and picks one; with 5 of them rand() % 5 gives 0 to 4.
// The pick is remembered, so getCurrentSelected and getCurrentData report it, but no signal is
// sent. On false both outputs are left untouched.
bool IconGroupWidget::getRandomImage(QPixmap &pixmap, QUrl &url)
{
    if (isEmpty())
        return false;
    srand(uint(QTime(0, 0).secsTo(QTime::currentTime())));
    const QSharedPointer<IconGroupCells> cells = m_dataManager->packageItems(0);
    if (!cells)
        return false;
    // Placeholders of a running pass have nothing to hand out.
    IconGroupCells ready;
    for (const auto &cell : *cells) {
        if (cell && cell->isReady())
            ready.append(cell);
    }
    if (ready.isEmpty())
        return false;
    const QSharedPointer<IconGroupData> cell = ready.at(rand() % ready.size());
    pixmap = cell->pixmap();
    url = cell->url();
    m_selectedLogicIndex = 0;
    m_selectedId = cell->id();
    return true;
}

QString IconGroupWidget::getCurrentName() const
{
    return m_currentName;
}

// The index must name an existing grid, and as initUi makes just one, only 0 passes. The id is not
// checked: it is remembered even if the package has no such cover, but then no signal follows.
void IconGroupWidget::setCurrentSelected(int logicIndex, int selectedIndex)
{
    if (logicIndex < 0 || logicIndex >= m_views.size())
        return;
    auto *model = qobject_cast<IconGroupModel *>(m_views.at(logicIndex)->model());
    if (!model)
        return;
    model->setSelectedId(selectedIndex);
    m_selectedLogicIndex = logicIndex;
    m_selectedId = selectedIndex;
    // Called directly because setSelectedId does not emit.
    onCurrentSelectedIndexChanged(logicIndex, selectedIndex);
}

void IconGroupWidget::getCurrentSelected(int &logicIndex, int &selectedIndex) const
{
    logicIndex = m_selectedLogicIndex;
    selectedIndex = m_selectedId;
}

// Looks the cover up afresh by the remembered pair, so it fails when nothing is chosen or the
// cover has left the package; the outputs then keep their values.
bool IconGroupWidget::getCurrentData(QPixmap &pixmap, QUrl &url)
{
    clearOtherSelections(m_selectedLogicIndex);
    const QSharedPointer<IconGroupData> cell = m_dataManager->findItem(m_selectedLogicIndex, m_selectedId);
    if (!cell)
        return false;
    pixmap = cell->pixmap();
    url = cell->url();
    return true;
}

void IconGroupWidget::resizeEvent(QResizeEvent *event)
{
    if (m_spinner)
        m_spinner->updatePosition();
    QWidget::resizeEvent(event);
}

void IconGroupWidget::onPackagesLoadedFinised(bool needUpdate)
{
    Q_UNUSED(needUpdate)
    if (!m_model)
        initUi();
    takeFirstName();
    emit packagesLoadedFinished();
}

// Reached by a click through the model and by setCurrentSelected directly. An unknown cover
// changes neither the remembered choice nor the listeners' state, though other grids are already
// cleared.
void IconGroupWidget::onCurrentSelectedIndexChanged(int logicIndex, int selectedIndex)
{
    clearOtherSelections(logicIndex);
    const QSharedPointer<IconGroupData> cell = m_dataManager->findItem(logicIndex, selectedIndex);
    if (!cell)
        return;
    m_selectedLogicIndex = logicIndex;
    m_selectedId = selectedIndex;
    emit currentSelectedImageChanged(cell->pixmap(), cell->url());
}

void IconGroupWidget::onRecvedSize()
{
    if (!m_model)
        initUi();
    takeFirstName();
    // Still null when the manager has no package even now. The refresh also drops rounded pictures
    // the package no longer shows.
    if (m_model)
        m_model->refresh();
}

// Runs in the constructor and afterwards only while m_model is null, so there is no earlier grid
// to remove when the list is cleared.
void IconGroupWidget::initUi()
{
    m_views.clear();
    const QList<IconGroupKey> keys = m_dataManager->packageKeys();
    if (keys.isEmpty())
        return;
    QListView *view = createListView(0);
    m_views.append(view);
    m_currentView = view;
    m_currentName = keys.first().name;
    m_layout->addWidget(view);
}

QListView *IconGroupWidget::createListView(int logicIndex)
{
    auto *view = new IconGroupListView(this);
    view->setViewMode(QListView::IconMode);
    view->setResizeMode(QListView::Adjust);
    // The overlay bar of IconGroupListView takes the place of this one, which still holds range
    // and value.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWrapping(true);
    // Added to the view's named style, which it keeps.
    view->setStyleSheet(view->styleSheet() + QStringLiteral("QListView{margin-left: 80px; margin-right: 80px;}"));
    // The view owns the model, so it goes with the grid.
    m_model = new IconGroupModel(logicIndex, m_dataManager, view);
    connect(
        m_model, &IconGroupModel::currentSelectedIndexChanged, this, &IconGroupWidget::onCurrentSelectedIndexChanged);
    m_model->setView(view);
    view->setModel(m_model);
    // The delegate belongs to the picker, since a view does not take ownership of its delegate.
    auto *delegate = new IconGroupDelegate(this);
    delegate->setModel(m_model);
    view->setItemDelegate(delegate);
    return view;
}

// The keys come sorted from a QMap, so the name is that of the lowest key. Without packages the
// previous name stays.
void IconGroupWidget::takeFirstName()
{
    const QList<IconGroupKey> keys = m_dataManager->packageKeys();
    if (!keys.isEmpty())
        m_currentName = keys.first().name;
}

// Keeps the choice unique across grids. With -1, before any choice, every grid is cleared.
void IconGroupWidget::clearOtherSelections(int logicIndex)
{
    for (QListView *view : qAsConst(m_views)) {
        auto *model = qobject_cast<IconGroupModel *>(view->model());
        if (model && model->logicIndex() != logicIndex)
            model->clearSelection();
    }
}

// Nests three layers: the translucent window, a frame that draws the shadow, and the white
// content. The 20-wide margins leave room for the shadow, so a pop-up 400 wide has 400 - 40 = 360
// for the content, and the picker gets 352 after the left margin of 8.
IconGroupPopupWidget::IconGroupPopupWidget(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("KivCustomNormalDialog_mainWidget"));
    GlobalStyle::getInstance()->applyCurrentStyle(frame, QStringLiteral("QWidget_ImShadowStyle3"));
    layout->addWidget(frame);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(m_shadowMargins);
    auto *content = new QWidget(frame);
    GlobalStyle::getInstance()->applyCurrentStyle(content, QStringLiteral("QWidget_NormalWhiteBg_NoneBorder"));
    frameLayout->addWidget(content);
    m_contentLayout = new QVBoxLayout(content);
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(8, 20, 0, 0);
    // Comes last because the picker is added to m_contentLayout.
    initIconGroupWidget();
}

void IconGroupPopupWidget::initIconGroupWidget()
{
    m_picker = new IconGroupWidget(this);
    m_picker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_contentLayout->addWidget(m_picker);
    // Signals are chained to signals, so listeners of the pop-up need not know the picker.
    connect(m_picker, &IconGroupWidget::currentSelectedImageChanged, this,
        &IconGroupPopupWidget::currentSelectedImageChanged);
    connect(m_picker, &IconGroupWidget::packagesLoadedFinished, this, &IconGroupPopupWidget::packagesLoadedFinished);
}

void IconGroupPopupWidget::requestData()
{
    m_picker->requestData();
}

bool IconGroupPopupWidget::isLoaded() const
{
    return m_picker->isLoaded();
}

bool IconGroupPopupWidget::isEmpty() const
{
    return m_picker->isEmpty();
}

bool IconGroupPopupWidget::getRandomImage(QPixmap &pixmap, QUrl &url)
{
    return m_picker->getRandomImage(pixmap, url);
}

void IconGroupPopupWidget::setCurrentSelected(int logicIndex, int selectedIndex)
{
    m_picker->setCurrentSelected(logicIndex, selectedIndex);
}

void IconGroupPopupWidget::getCurrentSelected(int &logicIndex, int &selectedIndex) const
{
    m_picker->getCurrentSelected(logicIndex, selectedIndex);
}

bool IconGroupPopupWidget::getCurrentData(QPixmap &pixmap, QUrl &url)
{
    return m_picker->getCurrentData(pixmap, url);
}
