#pragma once

#include "tips/classroom/BaseWatermarkWidget.h"

#include <QFont>

// The classroom watermark: the signed-in user's name and account drifting
// over its parent widget, following the parent's resizes.
class KIVWIDGETS_EXPORT AnimatedWaterMark : public BaseWatermarkWidget
{
    Q_OBJECT

public:
    explicit AnimatedWaterMark(QWidget *parent = nullptr);

    void onTargetResized();

protected:
    QString getText() const override;
    QFont getFont() const override;
    QRect getParentRect() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target = nullptr;
    QString m_text;
    QFont m_font;
};
