#include "LMSShareActivityInfoCardWidget.h"

#include "LMSSharePicture_p.h"
#include "basic/TrId.h"
#include "basic/labels/MaxTwoLineLabelWithIconWidget.h"

#include "CommonViewUtils.h"
#include "KivBaseUtils.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {

// The type label is sized for this word and grows with longer types.
const QString kTypeReference = QStringLiteral("作业");

QHBoxLayout *centredRow(QLabel *label)
{
    QHBoxLayout *row = CommonViewUtils::createHLayoutFunc(nullptr, 0, 0, 0, 0, 0);
    row->addWidget(label, 0, Qt::AlignCenter);
    return row;
}

} // namespace

LMSShareActivityInfoCardWidget::LMSShareActivityInfoCardWidget(
    QWidget *parent, bool withoutDeadline, bool iconInFirstLine, int iconSpacing, int maxTextWidth)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    m_cardLayout = CommonViewUtils::createVLayoutFunc(this, 0, 0, 0, 0, 0);
    m_rootWidget = CommonViewUtils::createWidgetFunc(this, QStringLiteral("rootWidget"), 0, 0, 0, 0, 0, 0);
    m_rootLayout = CommonViewUtils::createVLayoutFunc(m_rootWidget, 0, 0, 0, 0, 0);
    m_cardLayout->addWidget(m_rootWidget);

    m_typeRow = CommonViewUtils::createHLayoutFunc(nullptr, 0, 0, 0, 0, 0);
    m_typeLabel = CommonViewUtils::createLabelFunc(
        m_rootWidget, QStringLiteral("activityTypeLabel"), kTypeLabelWidth, 32, false, QString());
    m_typeLabel->setAlignment(Qt::AlignCenter);
    m_typeRow->addWidget(m_typeLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_typeRow->addStretch();

    QWidget *titleArea
        = CommonViewUtils::createWidgetFunc(m_rootWidget, QStringLiteral("titleRootWidget"), 0, 47, 0, 0, 0, 0);
    QVBoxLayout *titleAreaLayout = CommonViewUtils::createVLayoutFunc(titleArea, 0, 0, 0, 0, 0);
    QHBoxLayout *titleRow = CommonViewUtils::createHLayoutFunc(nullptr, 0, 28, 0, 28, 0);
    m_title = new MaxTwoLineLabelWithIconWidget(
        titleArea, false, maxTextWidth, 0, QString(), false, iconInFirstLine, iconSpacing);
    m_title->setStyleBold();
    m_title->setAlignemnt(Qt::AlignCenter);
    titleRow->addWidget(m_title, 0, Qt::AlignCenter);
    titleAreaLayout->addStretch();
    titleAreaLayout->addLayout(titleRow);

    m_rootLayout->addSpacing(12);
    m_rootLayout->addLayout(m_typeRow);
    m_rootLayout->addSpacing(16);
    m_rootLayout->addWidget(titleArea);
    if (withoutDeadline) {
        m_rootLayout->addSpacing(22);
    } else {
        QHBoxLayout *tipRow = CommonViewUtils::createHLayoutFunc(nullptr, 6, 28, 0, 28, 0);
        QLabel *leftLine = CommonViewUtils::createLabelFunc(
            m_rootWidget, QStringLiteral("endTimeTipLeftLineLabel"), 21, 1, false, QString());
        QLabel *rightLine = CommonViewUtils::createLabelFunc(
            m_rootWidget, QStringLiteral("endTimeTipRightLineLabel"), 21, 1, false, QString());
        m_endTimeTipLabel
            = CommonViewUtils::createLabelFunc(m_rootWidget, QStringLiteral("endTimeTipLabel"), 0, 0, false, QString());
        m_endTimeTipLabel->setAlignment(Qt::AlignCenter);
        tipRow->addStretch();
        tipRow->addWidget(leftLine);
        tipRow->addWidget(m_endTimeTipLabel);
        tipRow->addWidget(rightLine);
        tipRow->addStretch();
        m_endTimeLabel
            = CommonViewUtils::createLabelFunc(m_rootWidget, QStringLiteral("endTimeLabel"), 0, 0, false, QString());
        m_endTimeLabel->setAlignment(Qt::AlignCenter);
        m_rootLayout->addSpacing(26);
        m_rootLayout->addLayout(tipRow);
        m_rootLayout->addSpacing(8);
        m_rootLayout->addLayout(centredRow(m_endTimeLabel));
        m_rootLayout->addSpacing(8);
    }
    m_banJiLabel
        = CommonViewUtils::createLabelFunc(m_rootWidget, QStringLiteral("banJiInfoLabel"), 0, 0, false, QString());
    m_banJiLabel->setAlignment(Qt::AlignCenter);
    m_banJiRow = centredRow(m_banJiLabel);
    m_rootLayout->addLayout(m_banJiRow);
    m_rootLayout->addSpacing(22);
    m_shareImgLabel
        = CommonViewUtils::createLabelFunc(m_rootWidget, QStringLiteral("shareImgLabel"), 0, 0, false, QString());
    m_shareImgLabel->setAlignment(Qt::AlignCenter);
    m_rootLayout->addLayout(centredRow(m_shareImgLabel));
    m_rootLayout->addSpacing(9);
    m_operationTipLabel = CommonViewUtils::createLabelFunc(
        m_rootWidget, QStringLiteral("operationTipLabel"), maxTextWidth, 0, false, QString());
    m_operationTipLabel->setAlignment(Qt::AlignCenter);
    m_rootLayout->addLayout(centredRow(m_operationTipLabel));
    m_rootLayout->addStretch();

    setActivityTypeTr(trId("ID_ClusterInfoDisplay_Task"));
    setActivityOperationTipTr(trId("ID_LMS_Share_LongPressScanCommitHomework"));
    if (!withoutDeadline)
        setActivityEndTimeTipTr(trId("ID_Common_DeadLineTime"));

    QTimer::singleShot(1, this, &LMSShareActivityInfoCardWidget::fitTypeLabel);
}

LMSShareActivityInfoCardWidget::~LMSShareActivityInfoCardWidget() = default;

void LMSShareActivityInfoCardWidget::fitTypeLabel()
{
    const QFontMetrics metrics = m_typeLabel->fontMetrics();
    const int reference = KivBaseUtils::getTxtWidthAccordingToFont(metrics, kTypeReference);
    const int text = KivBaseUtils::getTxtWidthAccordingToFont(metrics, m_typeLabel->text());
    m_typeLabel->setFixedWidth(qMin(kTypeLabelMaxWidth, qMax(kTypeLabelWidth, text + kTypeLabelWidth - reference)));
}

void LMSShareActivityInfoCardWidget::setActivityTypeTr(const QString &text)
{
    m_typeLabel->setText(text);
}

void LMSShareActivityInfoCardWidget::setActivityTitleTr(const QString &text)
{
    m_title->setText(text, false);
}

void LMSShareActivityInfoCardWidget::setActivityEndTimeTipTr(const QString &text)
{
    if (m_endTimeTipLabel)
        m_endTimeTipLabel->setText(text);
}

void LMSShareActivityInfoCardWidget::setActivityEndTimeTr(const QString &text)
{
    if (m_endTimeLabel)
        m_endTimeLabel->setText(text);
}

void LMSShareActivityInfoCardWidget::setActivityBanJiTr(const QString &text)
{
    m_banJiLabel->setText(KivBaseUtils::elidedTextToPixelLength(m_banJiLabel->font(), text, kElideWidth).first);
}

void LMSShareActivityInfoCardWidget::setActivityOperationTipTr(const QString &text)
{
    m_operationTipLabel->setText(
        KivBaseUtils::elidedTextToPixelLength(m_operationTipLabel->font(), text, kElideWidth).first);
}

void LMSShareActivityInfoCardWidget::setImageContent(const QPixmap &pixmap)
{
    m_shareImgLabel->setPixmap(pixmap);
}

void LMSShareActivityInfoCardWidget::setImageContent(const QImage &image)
{
    m_shareImgLabel->setPixmap(LMSSharePicture::fromImage(image, m_imageSize, m_shareImgLabel->devicePixelRatioF()));
}

void LMSShareActivityInfoCardWidget::setImageContent(const QByteArray &svg)
{
    m_shareImgLabel->setPixmap(LMSSharePicture::fromSvg(svg, m_imageSize, false));
}

LMSShareActivityInfoCardWidgetV2::LMSShareActivityInfoCardWidgetV2(
    QWidget *parent, bool withoutDeadline, bool iconInFirstLine, int iconSpacing, int maxTextWidth)
    : LMSShareActivityInfoCardWidget(parent, withoutDeadline, iconInFirstLine, iconSpacing, maxTextWidth)
{
    m_cardLayout->removeWidget(m_rootWidget);
    QWidget *wrapper = CommonViewUtils::createWidgetFunc(this, QStringLiteral("wrapperWidget"), 0, 0, 0, 0, 0, 0);
    QVBoxLayout *wrapperLayout = CommonViewUtils::createVLayoutFunc(wrapper, 0, 16, 14, 16, 16);
    QLabel *productLabel
        = CommonViewUtils::createLabelFunc(wrapper, QStringLiteral("temBrixLabel"), 48, 13, false, QString());
    wrapperLayout->addWidget(productLabel, 0, Qt::AlignHCenter);
    wrapperLayout->addSpacing(11);
    wrapperLayout->addWidget(m_rootWidget);
    m_cardLayout->addWidget(wrapper);

    m_typeLabel->setFixedSize(178, 12);
    m_typeLabel->setAlignment(Qt::AlignLeft);
    QLabel *schoolIcon
        = CommonViewUtils::createLabelFunc(m_rootWidget, QStringLiteral("schoolIcon"), 14, 14, false, QString());
    m_typeRow->insertWidget(0, schoolIcon);
    m_typeRow->setContentsMargins(16, 0, 0, 0);
    m_typeRow->setSpacing(4);

    QLabel *titleIcon = m_title->getIconLabel();
    titleIcon->setText(trId("ID_ClusterInfoDisplay_Task"));
    titleIcon->setFixedHeight(11);
    titleIcon->setCursor(Qt::ArrowCursor);
    QTimer::singleShot(0, this, [this] {
        QLabel *icon = m_title->getIconLabel();
        m_title->setIconWidth(KivBaseUtils::getTxtWidthAccordingToFont(icon, icon->text()));
    });

    m_banJiName = new MaxTwoLineLabelWithIconWidget(m_rootWidget, false, maxTextWidth, 8, QString(), false, false, 0);
    m_banJiName->setObjectName(QStringLiteral("banJiName"));
    m_rootLayout->removeItem(m_banJiRow);
    m_banJiRow->deleteLater();
    m_banJiRow = nullptr;
    // Out of every layout now; the class name replaces it.
    m_banJiLabel->hide();
    m_rootLayout->insertSpacing(4, 4);
    m_rootLayout->insertWidget(5, m_banJiName, 0, Qt::AlignHCenter);

    m_operationTipLabel->setWordWrap(true);
    QLabel *background
        = CommonViewUtils::createLabelFunc(m_rootWidget, QStringLiteral("middleBg"), 196, 116, false, QString());
    background->move(16, 95);
    background->lower();
}

void LMSShareActivityInfoCardWidgetV2::setSchoolName(const QString &name, int width)
{
    if (width != 0)
        m_typeLabel->setFixedWidth(width);
    const int room = width != 0 ? width : m_typeLabel->width();
    m_typeLabel->setText(KivBaseUtils::elidedTextToPixelLength(m_typeLabel->font(), name, room).first);
}

void LMSShareActivityInfoCardWidgetV2::setActivityBanJiTr(const QString &text)
{
    m_banJiName->setText(text, false);
}

void LMSShareActivityInfoCardWidgetV2::setActivityOperationTipTr(const QString &text)
{
    m_operationTipLabel->setText(text);
}
