/*
 * Runs the caption settings popup: a main panel with the font size, language and bilingual rows,
 * and a list of languages beside it, both frameless tool windows. SmartCaptionSettingsWidget
 * itself stays hidden; it keeps the current settings and passes them to the panels once these
 * exist. showRelativeTo() creates the panels on first use, fills and places them and starts
 * filtering the application's events, so that a press outside or an application-modal window leads
 * to dismiss(). User choices come back from the panels by callback, are stored first and then
 * emitted as signals; values set from outside emit none.
 */
#include "SmartCaptionSettingsWidget.h"
#include "KivLogging_p.h"
#include "SmartCaptionSettingsWidget_p.h"

#include "basic/TrId.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <qdrawutil.h>

#include <cmath>

namespace {

const char kScrollBarSheet[]
    = "QScrollBar:vertical {  background: transparent;  width: %1px;  margin: 0px;}"
      "QScrollBar::handle:vertical {  background: rgba(255, 255, 255, 26);  border: none;  border-radius: %2px;  "
      "margin: 0px;}"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0px;  background: transparent;}"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}";

// Decoded once per process and kept; a null pixmap when the host ships no background.
const QPixmap &panelBackground()
{
    // Never deleted, so no pixmap is destroyed at process exit after the application object has
    // gone. The first call must come after QGuiApplication is created, as QPixmap needs it;
    // painting satisfies that.
    static const QPixmap *const background = [] {
        auto *pixmap = new QPixmap(QStringLiteral(":/smart_caption/images/sc_settings_bg.png"));
        if (!pixmap->isNull())
            pixmap->setDevicePixelRatio(4.0);
        return pixmap;
    }();
    return *background;
}

int indexOfOption(const QList<QPair<QString, QString>> &options, const QString &value, const QString &show)
{
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).second == value && options.at(i).first == show)
            return i;
    }
    return -1;
}

// Among the options of that value the current shown text stays if one has it, else the first one's.
QString shownTextFor(const QList<QPair<QString, QString>> &options, const QString &value, const QString &current)
{
    // With options (A, x) and (B, x), value x gives B when B is the current text and A when C is.
    // An unknown value gives an empty text, for which the main panel shows the value itself.
    QString show;
    for (const auto &option : options) {
        if (option.second != value)
            continue;
        if (show.isEmpty())
            show = option.first;
        if (option.first == current)
            return option.first;
    }
    return show;
}

QRect availableGeometryFor(QWidget *window)
{
    // The screen under the window's centre decides. A centre outside every screen falls back to
    // the window's own screen and then to the primary one; a null rectangle means there is no
    // screen, which callers test with isValid().
    QScreen *screen = QGuiApplication::screenAt(window->mapToGlobal(window->rect().center()));
    if (!screen && window->windowHandle())
        screen = window->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The lower bound wins when hi is below it, so a panel larger than the screen keeps its top left
// corner visible.
int clampTo(int v, int lo, int hi)
{
    return qMax(lo, qMin(hi, v));
}

} // namespace

// PanelBase

SmartCaptionSettingsWidget::PanelBase::PanelBase(double scale, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowStaysOnTopHint),
      m_scale(scale)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

SmartCaptionSettingsWidget::PanelBase::~PanelBase() = default;

void SmartCaptionSettingsWidget::PanelBase::paintEvent(QPaintEvent *event)
{
    const QPixmap &background = panelBackground();
    QPainter painter(this);
    // The window is translucent and Qt erases nothing, so old pixels are first replaced by
    // transparent ones; otherwise half-transparent parts would add up with each repaint.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(event->rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!background.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int margin = captionLength(24, m_scale);
        // Nine-part scaling: the corners keep their shape while edges and centre stretch. The
        // source margins count the picture's own pixels, 96 being 24 at its ratio of 4.
        qDrawBorderPixmap(&painter, rect(), QMargins(margin, margin, margin, margin), background,
            QRect(QPoint(0, 0), background.size()), QMargins(96, 96, 96, 96),
            QTileRules(Qt::StretchTile, Qt::StretchTile));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Plain panel for when there is no picture. Below scale 1 this is 0, and Qt draws a pen of
    // width 0 as a one-pixel line; otherwise the rectangle is shortened by this amount to keep the
    // border inside the window.
    const int one = captionLength(1, m_scale);
    painter.setPen(QPen(QBrush(QColor(255, 255, 255, 20)), one, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(QStringLiteral("#282828")));
    const int radius = captionLength(24, m_scale);
    painter.drawRoundedRect(rect().adjusted(0, 0, -one, -one), radius, radius, Qt::AbsoluteSize);
}

// MainPanel

SmartCaptionSettingsWidget::MainPanel::MainPanel(std::function<void()> onSourceRow, std::function<void()> onTargetRow,
    std::function<void(bool)> onBilingual, std::function<void(int)> onFontSize, double scale, QWidget *parent)
    : PanelBase(scale, parent)
{
    // At scale 1 the height is exactly the content: 72 for the font row, three rows of 44 and
    // three gaps of 2 make 210, plus margins of 8 above and below, 226 in all. Another row or a
    // changed row height needs this sum changed too.
    setFixedSize(captionLength(276, m_scale), captionLength(210, m_scale) + captionLength(16, m_scale));
    auto *layout = new QVBoxLayout(this);
    const int margin = captionLength(8, m_scale);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(captionLength(2, m_scale));

    m_fontRow = new FontSizeRow(
        m_scale,
        [this, onFontSize](int level) {
            // Using another control drops the highlight of the language rows. Those rows are
            // created further down, but no press can arrive before the constructor is done.
            setActiveRow(-1);
            if (onFontSize)
                onFontSize(level);
        },
        this);
    layout->addWidget(m_fontRow);

    const QSize arrowSize(captionLength(16, m_scale), captionLength(24, m_scale));
    const QString arrow = QStringLiteral(":/smart_caption/images/sc_arrow.svg");
    m_sourceRow = new RowWidget(onSourceRow, m_scale, this);
    m_sourceRow->setTitle(trId("ID_SmartCaption_SourceLanguage"));
    m_targetRow = new RowWidget(onTargetRow, m_scale, this);
    m_targetRow->setTitle(trId("ID_SmartCaption_TranslateLanguage"));
    for (RowWidget *row : { m_sourceRow, m_targetRow }) {
        row->setIconSize(arrowSize);
        row->setIconSvg(arrow);
        row->setIconVisible(true);
        layout->addWidget(row);
    }

    // A click on the row itself only clears the highlight; the setting changes through the switch
    // alone.
    m_bilingualRow = new RowWidget([this] { setActiveRow(-1); }, m_scale, this);
    m_bilingualRow->setTitle(trId("ID_SmartCaption_ShowBilingual"));
    m_bilingualSwitch = new SmartCaptionToggleSwitch(m_scale, this);
    m_bilingualSwitch->setOnToggled([this, onBilingual](bool checked) {
        setActiveRow(-1);
        if (onBilingual)
            onBilingual(checked);
    });
    m_bilingualRow->setTrailingWidget(m_bilingualSwitch);
    layout->addWidget(m_bilingualRow);
}

SmartCaptionSettingsWidget::MainPanel::~MainPanel() = default;

void SmartCaptionSettingsWidget::MainPanel::setActiveRow(int which)
{
    // 0 is the source row and 1 the target row; any other number, such as -1, leaves both
    // inactive. An unclickable source row stays inactive even for 0.
    m_sourceRow->setActive(which == 0);
    m_targetRow->setActive(which == 1);
}

void SmartCaptionSettingsWidget::MainPanel::setSourceText(const QString &text)
{
    m_sourceRow->setValueText(text);
}

void SmartCaptionSettingsWidget::MainPanel::setTargetText(const QString &text)
{
    m_targetRow->setValueText(text);
}

void SmartCaptionSettingsWidget::MainPanel::setShowBilingual(bool show)
{
    m_bilingualSwitch->setChecked(show, false);
}

void SmartCaptionSettingsWidget::MainPanel::setFontSizeLevel(int level)
{
    m_fontRow->setSizeIdx(level);
}

void SmartCaptionSettingsWidget::MainPanel::setSourceSelectable(bool selectable)
{
    m_sourceRow->setClickable(selectable);
    m_sourceRow->setIconVisible(selectable);
}

// LangPanel

SmartCaptionSettingsWidget::LangPanel::LangPanel(
    std::function<void(int)> onOptionClicked, double scale, QWidget *parent)
    : PanelBase(scale, parent), m_onOptionClicked(std::move(onOptionClicked))
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area's own bar is hidden but still holds range and value, and the wheel still scrolls.
    // m_scrollBar, lying in the panel's margin, mirrors it and takes no width from the rows.
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    m_scrollArea->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));

    m_content = new QWidget;
    m_content->setStyleSheet(QStringLiteral("background: transparent;"));
    m_listLayout = new QVBoxLayout(m_content);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_listLayout->setAlignment(Qt::AlignTop);
    m_scrollArea->setWidget(m_content);

    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    const int barWidth = qMax(captionLength(4, m_scale), 1);
    m_scrollBar->setFixedWidth(barWidth);
    m_scrollBar->setStyleSheet(QString::fromLatin1(kScrollBarSheet).arg(barWidth).arg(qMax(barWidth / 2, 1)));
    m_scrollBar->hide();

    QScrollBar *areaBar = m_scrollArea->verticalScrollBar();
    connect(areaBar, &QScrollBar::rangeChanged, this, [this] { syncScrollBar(); });
    connect(areaBar, &QScrollBar::valueChanged, this, [this] { syncScrollBar(); });
    // Drags on the visible bar go to the area's bar, whose change comes back through
    // syncScrollBar(). The comparison here and the signal blocker there keep the two from calling
    // each other in circles.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int v) {
        QScrollBar *bar = m_scrollArea->verticalScrollBar();
        if (bar->value() != v)
            bar->setValue(v);
    });
}

SmartCaptionSettingsWidget::LangPanel::~LangPanel() = default;

// Rebuilds the list; a row's place in m_rows is the option's index, which its click reports. The
// checked index is not reset, so callers follow with setCheckedIndex().
void SmartCaptionSettingsWidget::LangPanel::setOptions(const QList<QPair<QString, QString>> &options)
{
    // A row's own press may have led here: let its handler finish before the row goes.
    for (RowWidget *row : qAsConst(m_rows)) {
        row->hide();
        m_listLayout->removeWidget(row);
        row->deleteLater();
    }
    m_rows.clear();
    // Tells an onRowClicked() still running that its index belongs to a list that is gone.
    ++m_generation;
    for (int i = 0; i < options.size(); ++i) {
        auto *row = new RowWidget([this, i] { onRowClicked(i); }, m_scale, m_content);
        row->setTitle(options.at(i).first);
        row->setValueText(QString());
        m_listLayout->addWidget(row);
        m_rows.append(row);
    }
    relayout();
    m_scrollArea->verticalScrollBar()->setValue(0);
    syncScrollBar();
}

void SmartCaptionSettingsWidget::LangPanel::relayout()
{
    const int pad = captionLength(8, m_scale);
    const int rowH = captionLength(44, m_scale);
    const int contentH = rowH * m_rows.size();
    // At scale 1, five options give 220 of rows and a panel of 236. Seven give 308 and 324, the
    // largest size; with ten the panel stays at 324 and 132 of the 440 are reached by scrolling.
    const int h = qMin(contentH + 2 * pad, captionLength(324, m_scale));
    setFixedSize(captionLength(276, m_scale), h);
    m_scrollArea->setGeometry(pad, pad, captionLength(260, m_scale), qMin(contentH, captionLength(308, m_scale)));
    m_content->setFixedSize(captionLength(260, m_scale), contentH);
    m_scrollArea->verticalScrollBar()->setSingleStep(rowH);
    const int barWidth = qMax(captionLength(4, m_scale), 1);
    const int edge = captionLength(16, m_scale);
    // The bar stands in the right margin: at scale 1 the rows end at 268 and the bar runs from 270
    // to 274 in a panel 276 wide, 16 away from top and bottom. qMax() covers short lists: with no
    // options the panel is only 16 high.
    m_scrollBar->setGeometry(width() - captionLength(2, m_scale) - barWidth, edge, barWidth, qMax(0, h - 2 * edge));
    m_scrollBar->raise();
    // Place the rows now, so a check made before the list is shown knows where its row is.
    m_listLayout->activate();
    syncScrollBar();
}

void SmartCaptionSettingsWidget::LangPanel::syncScrollBar()
{
    const QScrollBar *areaBar = m_scrollArea->verticalScrollBar();
    {
        // setRange() may clamp the value and signal that; unblocked, this would scroll the area
        // before its true value is copied below.
        const QSignalBlocker blocker(m_scrollBar);
        m_scrollBar->setRange(areaBar->minimum(), areaBar->maximum());
        m_scrollBar->setPageStep(areaBar->pageStep());
        m_scrollBar->setSingleStep(areaBar->singleStep());
        m_scrollBar->setValue(areaBar->value());
    }
    m_scrollBar->setVisible(areaBar->maximum() > areaBar->minimum() && m_scrollBar->height() > 0);
}

void SmartCaptionSettingsWidget::LangPanel::setCheckedIndex(int index)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        RowWidget *row = m_rows.at(i);
        row->setSelected(i == index);
        if (i == index) {
            row->setIconSvg(QStringLiteral(":/smart_caption/images/sc_check_figma.svg"));
            row->setIconVisible(true);
        } else {
            row->setIconVisible(false);
        }
    }
    m_checkedIndex = index;
    scrollToChecked();
}

void SmartCaptionSettingsWidget::LangPanel::scrollToChecked()
{
    // The index can be out of range, as with an empty list, for which callers still pass 0.
    if (m_checkedIndex >= 0 && m_checkedIndex < m_rows.size())
        m_scrollArea->ensureWidgetVisible(m_rows.at(m_checkedIndex), 0, 0);
}

void SmartCaptionSettingsWidget::LangPanel::showEvent(QShowEvent *event)
{
    PanelBase::showEvent(event);
    // A hidden scroll area learns its range only when shown: scroll to the check again.
    scrollToChecked();
}

void SmartCaptionSettingsWidget::LangPanel::onRowClicked(int index)
{
    // The callback ends in signals whose receivers may give the panel new options through
    // setLanguageOptions(). The index then says nothing about the new list, whose check has
    // already been set, so that check is left alone.
    const quint64 generation = m_generation;
    if (m_onOptionClicked)
        m_onOptionClicked(index);
    if (generation != m_generation)
        return;
    setCheckedIndex(index);
    update();
}

// SmartCaptionSettingsWidget

SmartCaptionSettingsWidget::SmartCaptionSettingsWidget(double scale, QWidget *parent)
    : QWidget(parent), m_scale(scale > 0.01 ? scale : 0.01)
{
    // Hidden explicitly, so showing the parent does not show this widget along with it.
    hide();
    setFixedSize(0, 0);
}

SmartCaptionSettingsWidget::~SmartCaptionSettingsWidget()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // The panels have no parent, so Qt's ownership does not delete them. Both are null if nothing
    // was ever shown, which delete accepts.
    delete m_mainPanel.data();
    delete m_langPanel.data();
}

void SmartCaptionSettingsWidget::setSourceLanguage(const QString &lang)
{
    setSourceLanguageSelection(lang, shownTextFor(m_sourceOptions, lang, m_sourceShow));
}

void SmartCaptionSettingsWidget::setSourceLanguageSelection(const QString &lang, const QString &show)
{
    m_sourceLang = lang;
    m_sourceShow = show;
    if (m_mainPanel)
        m_mainPanel->setSourceText(m_sourceShow.isEmpty() ? m_sourceLang : m_sourceShow);
    // One list panel serves both languages, so the side must be compared. A hidden list is
    // skipped, since showLangPanel() fills and checks it anew; a pair missing from the options
    // leaves the old check in place.
    if (m_langPanel && m_langPanelForSource && m_langPanel->isVisible()) {
        const int index = indexOfOption(m_sourceOptions, m_sourceLang, m_sourceShow);
        if (index >= 0)
            m_langPanel->setCheckedIndex(index);
    }
}

void SmartCaptionSettingsWidget::setTargetLanguage(const QString &lang)
{
    setTargetLanguageSelection(lang, shownTextFor(m_targetOptions, lang, m_targetShow));
}

void SmartCaptionSettingsWidget::setTargetLanguageSelection(const QString &transLang, const QString &show)
{
    m_targetLang = transLang.trimmed();
    m_targetShow = show.trimmed();
    if (m_targetShow.isEmpty())
        qCWarning(lcKivAssistant) << "[SmartCaption][TargetSelection] settings_missing_show"
                                  << "trans_len=" << m_targetLang.size();
    if (m_mainPanel)
        m_mainPanel->setTargetText(targetDisplayText());
    if (m_langPanel && !m_langPanelForSource && m_langPanel->isVisible()) {
        const int index = indexOfOption(m_targetOptions, m_targetLang, m_targetShow);
        if (index >= 0)
            m_langPanel->setCheckedIndex(index);
    }
}

QString SmartCaptionSettingsWidget::targetDisplayText() const
{
    if (!m_targetShow.isEmpty())
        return m_targetShow;
    // The first option with the value, else the value itself, so the row shows something whenever
    // a target is set.
    for (const auto &option : m_targetOptions) {
        if (option.second == m_targetLang)
            return option.first;
    }
    return m_targetLang;
}

void SmartCaptionSettingsWidget::setShowBilingual(bool show)
{
    m_showBilingual = show;
    if (m_mainPanel)
        m_mainPanel->setShowBilingual(show);
}

void SmartCaptionSettingsWidget::setFontSizeLevel(int level)
{
    // Clamped because FontSizeRow::setSizeIdx() ignores values out of range: 5 is stored and shown
    // as 2.
    m_fontSizeLevel = qBound(0, level, 2);
    if (m_mainPanel)
        m_mainPanel->setFontSizeLevel(m_fontSizeLevel);
}

void SmartCaptionSettingsWidget::setIsTeacher(bool isTeacher)
{
    // Only stored: the source row's look follows at the next showRelativeTo(), while
    // showLangPanel() tests the flag on each call.
    m_isTeacher = isTeacher;
}

void SmartCaptionSettingsWidget::setLanguageOptions(bool isSource, const QList<QPair<QString, QString>> &options)
{
    (isSource ? m_sourceOptions : m_targetOptions) = options;
    // An open list of that side shows the new options at once, so every row picks what it shows.
    if (m_langPanel && m_langPanel->isVisible() && m_langPanelForSource == isSource) {
        m_langPanel->setOptions(options);
        const int index = isSource ? indexOfOption(options, m_sourceLang, m_sourceShow)
                                   : indexOfOption(options, m_targetLang, m_targetShow);
        // A selection missing from the new options puts the check on the first row without
        // changing the stored selection. Placing comes last, as the number of options sets the
        // panel's height.
        m_langPanel->setCheckedIndex(qMax(index, 0));
        positionLangPanel();
    }
    // Applies the unchanged selection again, because the target row's text may come from the
    // options.
    if (isSource)
        setSourceLanguageSelection(m_sourceLang, m_sourceShow);
    else
        setTargetLanguageSelection(m_targetLang, m_targetShow);
}

void SmartCaptionSettingsWidget::showRelativeTo(QWidget *anchor, QWidget *window)
{
    if (!anchor || !window)
        return;
    ensurePanels();
    m_mainPanel->setSourceSelectable(m_isTeacher);
    hideLangPanel();
    m_anchor = anchor;
    m_window = window;
    m_mainPanel->setSourceText(m_sourceShow.isEmpty() ? m_sourceLang : m_sourceShow);
    m_mainPanel->setTargetText(targetDisplayText());
    positionMainPanel(anchor);
    m_mainPanel->setShowBilingual(m_showBilingual);
    m_mainPanel->setFontSizeLevel(m_fontSizeLevel);
    m_mainPanel->show();
    m_mainPanel->raise();
    emit panelWindowShown(m_mainPanel);
    // Installing the same filter again only moves it to the front, so opening twice does not
    // filter events twice.
    QCoreApplication::instance()->installEventFilter(this);
}

void SmartCaptionSettingsWidget::dismiss()
{
    // Read before hiding, so panelDismissed() is sent once per closing and not for calls on a
    // closed popup.
    const bool wasVisible = (m_mainPanel && m_mainPanel->isVisible()) || (m_langPanel && m_langPanel->isVisible());
    if (m_mainPanel)
        m_mainPanel->hide();
    hideLangPanel();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (wasVisible)
        emit panelDismissed();
}

bool SmartCaptionSettingsWidget::isOpen() const
{
    return m_mainPanel && m_mainPanel->isVisible();
}

void SmartCaptionSettingsWidget::repositionIfOpen()
{
    if (!isOpen() || !m_anchor || !m_window)
        return;
    positionMainPanel(m_anchor);
    m_mainPanel->raise();
    if (m_langPanel && m_langPanel->isVisible()) {
        positionLangPanel();
        m_langPanel->raise();
    }
}

bool SmartCaptionSettingsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked) {
        scheduleApplicationModalDismiss();
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The filter sees events of any object in the application, so the position is compared in
        // screen coordinates. The press is not consumed: after closing the popup it still reaches
        // its target.
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        const auto holds = [&global](QWidget *panel) {
            return panel && panel->isVisible() && panel->rect().contains(panel->mapFromGlobal(global));
        };
        if (!holds(m_mainPanel) && !holds(m_langPanel))
            dismiss();
    }
    return QWidget::eventFilter(watched, event);
}

void SmartCaptionSettingsWidget::ensurePanels()
{
    if (!m_mainPanel) {
        m_mainPanel = new MainPanel([this] { showLangPanel(0, true); }, [this] { showLangPanel(1, false); },
            [this](bool show) {
                m_showBilingual = show;
                emit showBilingualChanged(show);
            },
            [this](int level) {
                m_fontSizeLevel = level;
                emit fontSizeChanged(level);
            },
            m_scale, nullptr);
    }
    if (!m_langPanel)
        m_langPanel = new LangPanel([this](int index) { onRowClicked(m_langPanelForSource, index); }, m_scale, nullptr);
}

void SmartCaptionSettingsWidget::positionMainPanel(QWidget *anchor)
{
    if (!m_mainPanel || !anchor || !m_window)
        return;
    const QRect geometry = availableGeometryFor(m_window);
    if (!geometry.isValid())
        return;
    const QRect a(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const int right = m_window->mapToGlobal(QPoint(m_window->width(), 0)).x();
    const int w = m_mainPanel->width();
    const int h = m_mainPanel->height();
    // Right edges line up and the panel sits 4 above the anchor. At scale 1, with the window's
    // right edge at 1500 and the anchor's top at 800, the panel of 276 by 226 goes to (1224, 570).
    // With the anchor's top at 100 it would start at -130, above a screen starting at 0, so it
    // goes to 130 instead.
    int x = right - w;
    int y = a.top() - captionLength(4, m_scale) - h;
    if (y < geometry.top())
        y = a.top() + captionLength(30, m_scale);
    x = clampTo(x, geometry.left(), qMax(geometry.left(), geometry.left() + geometry.width() - w));
    y = clampTo(y, geometry.top(), qMax(geometry.top(), geometry.top() + geometry.height() - h));
    m_mainPanel->move(x, y);
}

void SmartCaptionSettingsWidget::positionLangPanel()
{
    if (!m_mainPanel || !m_langPanel || !m_anchor || !m_window)
        return;
    const QRect geometry = availableGeometryFor(m_window);
    if (!geometry.isValid())
        return;
    const QPoint p = m_mainPanel->pos();
    const int gap = captionLength(2, m_scale);
    // Right of the main panel if there is room, else left of it. At scale 1 on a screen from 0 to
    // 1920, a main panel at 1224 puts the list at 1502; with one at 1600 the list would end at
    // 2154, so it goes to 1322.
    int x = p.x() + m_mainPanel->width() + gap;
    if (x + m_langPanel->width() > geometry.left() + geometry.width())
        x = p.x() - gap - m_langPanel->width();
    const int y = clampTo(
        p.y(), geometry.top(), qMax(geometry.top(), geometry.top() + geometry.height() - m_langPanel->height()));
    m_mainPanel->move(p);
    m_langPanel->move(x, y);
}

void SmartCaptionSettingsWidget::showLangPanel(int which, bool isSource)
{
    if (isSource && !m_isTeacher) {
        hideLangPanel();
        return;
    }
    m_mainPanel->setActiveRow(which);
    // Must match the options given below, as clicks and later updates use it to tell which
    // language the list stands for.
    m_langPanelForSource = isSource;
    const QList<QPair<QString, QString>> &options = isSource ? m_sourceOptions : m_targetOptions;
    m_langPanel->setOptions(options);
    const int index = isSource ? indexOfOption(options, m_sourceLang, m_sourceShow)
                               : indexOfOption(options, m_targetLang, m_targetShow);
    m_langPanel->setCheckedIndex(qMax(index, 0));
    positionLangPanel();
    m_langPanel->show();
    m_langPanel->raise();
    emit panelWindowShown(m_langPanel);
}

void SmartCaptionSettingsWidget::hideLangPanel()
{
    if (m_langPanel)
        m_langPanel->hide();
    if (m_mainPanel)
        m_mainPanel->setActiveRow(-1);
}

void SmartCaptionSettingsWidget::onRowClicked(bool isSource, int index)
{
    const QList<QPair<QString, QString>> &options = isSource ? m_sourceOptions : m_targetOptions;
    if (index >= 0 && index < options.size() && isSource) {
        // A copy, since receivers of the signals below may replace the option list. The selection
        // is stored before they run, so they can read the new one; the list stays open.
        const auto option = options.at(index);
        setSourceLanguageSelection(option.second, option.first);
        emit sourceLanguageSelectionChanged(m_sourceLang, m_sourceShow);
        emit sourceLanguageChanged(m_sourceLang);
    } else if (index >= 0 && index < options.size()) {
        const auto option = options.at(index);
        setTargetLanguageSelection(option.second, option.first);
        qCInfo(lcKivAssistant) << "[SmartCaption][TargetSelection] user_selected"
                               << "trans_len=" << m_targetLang.size() << "show_len=" << m_targetShow.size();
        emit targetLanguageSelectionChanged(m_targetLang, m_targetShow);
        emit targetLanguageChanged(m_targetLang);
    } else {
        qCWarning(lcKivAssistant) << "[SmartCaption][TargetSelection] invalid_option_index"
                                  << "source_mode=" << isSource << "index=" << index
                                  << "option_count=" << options.size();
    }
}

void SmartCaptionSettingsWidget::scheduleApplicationModalDismiss()
{
    // Each blocked window gets its own event, so one check stands for the whole burst.
    if (m_modalDismissPending)
        return;
    m_modalDismissPending = true;
    // Runs from the event loop, when the modal window can be found among the visible ones.
    // Window-modal dialogs leave the popup open. With this widget as context, the check is dropped
    // if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_modalDismissPending = false;
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets) {
            if (widget->isVisible() && widget->windowModality() == Qt::ApplicationModal) {
                dismiss();
                return;
            }
        }
    });
}
