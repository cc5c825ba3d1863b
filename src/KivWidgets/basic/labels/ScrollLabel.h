#pragma once

#include "kivwidgets_global.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimeLine;

// A one-line marquee: a text wider than the widget glides back and forth so
// that all of it can be read; a text that fits stands centred.
class KIVWIDGETS_EXPORT ScrollLabel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMargin = 20;
    static constexpr int kMsPerPixel = 40;

    explicit ScrollLabel(QWidget *parent = nullptr);
    ~ScrollLabel() override;

    // The inner label, for the host to style.
    QPointer<QLabel> label() const;

public slots:
    void setText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void setLabelPos(int x);
    void onTimeLineFinished();

private:
    void checkWidth();
    void initTimeLine();
    void rewindTimeLine();

    QPointer<QLabel> m_label;
    QPointer<QTimeLine> m_timeLine;
};
