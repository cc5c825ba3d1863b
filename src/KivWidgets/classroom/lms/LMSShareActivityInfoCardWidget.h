#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class MaxTwoLineLabelWithIconWidget;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A shareable card of an LMS activity: type, title, deadline, class, share
// picture and an operation tip, looked after by the host's style sheet.
class KIVWIDGETS_EXPORT LMSShareActivityInfoCardWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTypeLabelWidth = 68;
    static constexpr int kTypeLabelMaxWidth = 102;
    static constexpr int kElideWidth = 208;
    static constexpr int kImageSide = 120;

    explicit LMSShareActivityInfoCardWidget(QWidget *parent = nullptr, bool withoutDeadline = false,
        bool iconInFirstLine = false, int iconSpacing = 0, int maxTextWidth = 200);
    ~LMSShareActivityInfoCardWidget() override;

    void setActivityTypeTr(const QString &text);
    void setActivityTitleTr(const QString &text);
    // Nothing happens on a card without deadline rows.
    void setActivityEndTimeTipTr(const QString &text);
    void setActivityEndTimeTr(const QString &text);
    void setActivityBanJiTr(const QString &text);
    void setActivityOperationTipTr(const QString &text);
    void setImageContent(const QPixmap &pixmap);
    // Scaled to 120 x 120 at the label's device pixel ratio.
    void setImageContent(const QImage &image);
    // An SVG document, drawn at 120 x 120.
    void setImageContent(const QByteArray &svg);

protected:
    QVBoxLayout *m_cardLayout = nullptr;
    QWidget *m_rootWidget = nullptr;
    QVBoxLayout *m_rootLayout = nullptr;
    QHBoxLayout *m_typeRow = nullptr;
    QLabel *m_typeLabel = nullptr;
    MaxTwoLineLabelWithIconWidget *m_title = nullptr;
    QLabel *m_endTimeTipLabel = nullptr;
    QLabel *m_endTimeLabel = nullptr;
    QHBoxLayout *m_banJiRow = nullptr;
    QLabel *m_banJiLabel = nullptr;
    QLabel *m_shareImgLabel = nullptr;
    QLabel *m_operationTipLabel = nullptr;
    QSize m_imageSize { kImageSide, kImageSide };

private:
    void fitTypeLabel();
};

// The second layout: product label, school icon and name, the class name
// under the title, and a background picture.
class KIVWIDGETS_EXPORT LMSShareActivityInfoCardWidgetV2 : public LMSShareActivityInfoCardWidget
{
    Q_OBJECT

public:
    explicit LMSShareActivityInfoCardWidgetV2(QWidget *parent = nullptr, bool withoutDeadline = false,
        bool iconInFirstLine = false, int iconSpacing = 0, int maxTextWidth = 200);

    // A width of 0 keeps the label's current width.
    void setSchoolName(const QString &name, int width);
    // In at most two elided lines.
    void setActivityBanJiTr(const QString &text);
    // Wrapped, not elided.
    void setActivityOperationTipTr(const QString &text);

private:
    MaxTwoLineLabelWithIconWidget *m_banJiName = nullptr;
};
