#include "LoadingToast.h"

#include "basic/pickers/CircularBar.h"

#include "FramelessManager.h"
#include "KivBaseUtils.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace Ui {

class LoadingToast
{
public:
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QWidget *widgetOut = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *widgetLoadingIcon = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    ::CircularBar *widgetLoading = nullptr;
    QWidget *widgetSuccess = nullptr;
    QWidget *widgetFail = nullptr;
    QTextBrowser *textBrowserTip = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("LoadingToast"));
        form->resize(943, 253);
        form->setMinimumSize(260, 64);
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form->setStyleSheet(
            QStringLiteral("#LoadingToast{background-color: #ffffff;}\n"
                           "#widget{}\n"
                           "#widgetSuccess{image: url(:/images/success_circle_right.svg);}\n"
                           "#widgetFail{image: url(:/images/fail_circle_exclamation.svg);}\n"
                           "#textBrowserTip{font-weight: 400; font-size: 15px; line-height: 24px; color: #232323; "
                           "border: none; background: transparent;}"));
        horizontalLayout_2 = box(form, "horizontalLayout_2", QMargins());
        widgetOut = child(form, "widgetOut", QSize(100, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        horizontalLayout_4 = box(widgetOut, "horizontalLayout_4", QMargins(16, 0, 16, 0));
        horizontalLayout_4->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        widget = child(widgetOut, "widget", QSize(32, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        horizontalLayout = box(widget, "horizontalLayout", QMargins());
        horizontalLayout->setSizeConstraint(QLayout::SetMinimumSize);
        widgetLoadingIcon = child(widget, "widgetLoadingIcon", QSize(44, 0), QSize(44, QWIDGETSIZE_MAX));
        horizontalLayout_3 = box(widgetLoadingIcon, "horizontalLayout_3", QMargins(0, 0, 12, 0));
        widgetLoading = new ::CircularBar(widgetLoadingIcon);
        widgetLoading->setObjectName(QStringLiteral("widgetLoading"));
        widgetLoading->setMinimumSize(32, 0);
        widgetLoading->setMaximumSize(32, 44);
        horizontalLayout_3->addWidget(widgetLoading);
        widgetSuccess = child(widgetLoadingIcon, "widgetSuccess", QSize(32, 0), QSize(32, 44));
        horizontalLayout_3->addWidget(widgetSuccess);
        widgetFail = child(widgetLoadingIcon, "widgetFail", QSize(32, 0), QSize(32, 44));
        horizontalLayout_3->addWidget(widgetFail);
        horizontalLayout->addWidget(widgetLoadingIcon);
        textBrowserTip = new QTextBrowser(widget);
        textBrowserTip->setObjectName(QStringLiteral("textBrowserTip"));
        textBrowserTip->setMinimumSize(184, 24);
        textBrowserTip->setMaximumSize(184, QWIDGETSIZE_MAX);
        QFont font;
        font.setBold(false);
        textBrowserTip->setFont(font);
        horizontalLayout->addWidget(textBrowserTip);
        horizontalLayout_4->addWidget(widget);
        horizontalLayout_4->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout_4->setStretch(0, 1);
        horizontalLayout_4->setStretch(2, 1);
        horizontalLayout_2->addWidget(widgetOut);
        form->setWindowTitle(QCoreApplication::translate("LoadingToast", "Form"));
        textBrowserTip->setHtml(QStringLiteral("<p>Tip</p>"));
    }

private:
    static QHBoxLayout *box(QWidget *on, const char *name, const QMargins &margins)
    {
        auto *layout = new QHBoxLayout(on);
        layout->setObjectName(QLatin1String(name));
        layout->setSpacing(0);
        layout->setContentsMargins(margins);
        return layout;
    }

    static QWidget *child(QWidget *parent, const char *name, const QSize &minimum, const QSize &maximum)
    {
        auto *w = new QWidget(parent);
        w->setObjectName(QLatin1String(name));
        w->setMinimumSize(minimum);
        w->setMaximumSize(maximum);
        return w;
    }
};

} // namespace Ui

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
