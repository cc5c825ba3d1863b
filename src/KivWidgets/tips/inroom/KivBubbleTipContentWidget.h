#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The inner panel of a light bubble tip: bold title, wrapped content and an OK
// button. getYInterval tells the host how much taller (negative: shorter) than
// the default panel it must make the bubble for the texts given.
class KIVWIDGETS_EXPORT KivBubbleTipContentWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTextWidth = 194;
    static constexpr int kMeasureHeight = 800;
    static constexpr int kTitleReferenceHeight = 25;
    static constexpr int kContentReferenceHeight = 42;

    explicit KivBubbleTipContentWidget(QWidget *parent = nullptr);

    // Call the title first: it starts the interval, the content adds to it.
    void setTipTitle(const QString &title);
    void setTipContent(const QString &content);
    void setOkButtonText(const QString &text);
    int getYInterval() const;

signals:
    void clickedOkButton();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint32 m_yInterval = 0;
    QPushButton *m_okButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
