#include "LoadingToast.h"
#include "ui_LoadingToast.h"

#include "basic/pickers/CircularBar.h"

#include "FramelessManager.h"
#include "KivBaseUtils.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace LoadingToastSizing {

int textPixelWidthToUIPixelWidth(int w)
{
    return w + 10;
}

int oneLineMaxTextPixelWidth()
{
    return kMaximumToastWidth - 2 * kSideMargin - kIconWidth - kIconGap;
}

int textPixelWidthToLinesCount(int w)
{
    return int(std::ceil(float(w) / float(oneLineMaxTextPixelWidth())));
}

int textPixelWithToWholeWidth(int w)
{
    return std::min(std::max(w + kIconWidth + kIconGap + 2 * kSideMargin, kMinimumToastWidth), kMaximumToastWidth);
}

} // namespace LoadingToastSizing

namespace {
constexpr int kConstructionMaximumWidth = 260;
constexpr int kRingSize = 28;
constexpr int kRingPen = 3;
// Text measurement stops here; no toast text is that long.
constexpr int kMeasureLimit = 9000;
} // namespace

LoadingToast::LoadingToast(QWidget *parent) : QWidget(parent), ui(new Ui::LoadingToast)
{
    setWindowFlags(windowFlags() | Qt::Window);
    ui->setupUi(this);
    ui->widget->setMaximumWidth(kConstructionMaximumWidth);
    setMaximumWidth(kConstructionMaximumWidth);

    QTextBrowser *box = ui->textBrowserTip;
    box->setAlignment(Qt::AlignJustify);
    box->setAlignment(Qt::AlignBottom);
    box->setReadOnly(true);
    box->setWordWrapMode(QTextOption::WordWrap);
    setToastText(QStringLiteral("Please custom the text"));

    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->horizontalScrollBar()->setEnabled(false);
    box->verticalScrollBar()->setEnabled(false);
    box->document()->setDocumentMargin(0.0);
    QTextOption option = box->document()->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    box->document()->setDefaultTextOption(option);

    const int ringBox = kRingSize + 2 * kRingPen;
    ui->widgetLoading->setMinimumSize(ringBox, ringBox);
    ui->widgetLoading->setMaximumSize(ringBox, ringBox);
    ui->widgetLoading->init(kRingSize, kRingSize, kRingPen, true, QColor(QStringLiteral("#009265")),
        QColor(QStringLiteral("#f4f4f4")), QPoint(kRingSize / 2, 0), 90);

    makeFrameless();
}

LoadingToast::~LoadingToast()
{
    delete ui;
}

void LoadingToast::makeFrameless()
{
    FramelessManager::createWindowHandle(this);
    FramelessManager::Options options;
    options.titleHeight = 20;
    options.first = false;
    options.second = false;
    options.secondPointTest = [](const QPoint &) { return true; };
    FramelessManager::addWindow(windowHandle(), options);
}

void LoadingToast::setToastText(const QString &text)
{
    using namespace LoadingToastSizing;
    QTextBrowser *box = ui->textBrowserTip;
    // The style sheet's font must be in place before the text is measured.
    box->ensurePolished();
    const int w = KivBaseUtils::elidedTextToPixelLength(box, text, kMeasureLimit, Qt::ElideRight).second;
    const int uiWidth = textPixelWidthToUIPixelWidth(w);
    const int lines = textPixelWidthToLinesCount(w);
    const int textHeight = lines * kLineHeight;

    box->setFixedWidth(std::min(uiWidth, oneLineMaxTextPixelWidth()));
    box->setFixedHeight(textHeight);
    const int wholeWidth = textPixelWithToWholeWidth(uiWidth);
    ui->widgetOut->setFixedWidth(wholeWidth);
    setFixedHeight(textHeight + 2 * kVerticalMargin);
    setFixedWidth(wholeWidth);
    adjustSize();

    box->setText(text);
    if (lines > 1) {
        // Wrapped text takes the height its laid-out document needs.
        box->document()->setTextWidth(box->width());
        int h = box->document()->size().toSize().height();
        if (h < 1)
            h = box->height();
        box->setFixedHeight(h);
        setFixedHeight(h + 2 * kVerticalMargin);
    }
}

void LoadingToast::setSuccessOrLoading(bool success, bool loading)
{
    if (loading) {
        ui->widgetLoading->updateProgress(0);
        ui->widgetSuccess->hide();
        ui->widgetFail->hide();
        ui->widgetLoading->show();
    } else {
        ui->widgetLoading->hide();
        ui->widgetSuccess->setVisible(success);
        ui->widgetFail->setVisible(!success);
    }
    adjustSize();
}

void LoadingToast::setProgress(float progress)
{
    ui->widgetLoading->updateProgress(double(progress));
}

void LoadingToast::setModality(bool modal)
{
    if (!modal && parentWidget()) {
        // Re-parenting recreates the native window: keep the flags and make it frameless again.
        setParent(nullptr, windowFlags());
        makeFrameless();
    }
    setWindowModality(Qt::WindowModal);
}

void LoadingToast::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}
