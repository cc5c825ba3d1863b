#pragma once

#include "kivwidgets_global.h"

#include <QSize>
#include <QWidget>

#include <memory>

class ListeningWidget;
class QTimer;
class RenderedPictures;
class TipTextWidget;

// The bubble in which the voice assistant answers with a short tip: an
// animated background, the listening animation and one line of tip text
// that scrolls sideways when it is wider than its place.
class KIVWIDGETS_EXPORT FeedBackWidget : public QWidget
{
    Q_OBJECT

public:
    FeedBackWidget(double scale, QWidget *parent = nullptr);
    ~FeedBackWidget() override;

    // Already translated by the host.
    void setFeedbackTip(const QString &tip);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class TestFeedBackWidget;
    void initUI();
    void initContentWidget();
    void onBackgroundTick();

    QWidget *m_contentWidget = nullptr;
    ListeningWidget *m_listening = nullptr;
    TipTextWidget *m_tipText = nullptr;
    QTimer *m_backgroundTimer = nullptr;
    int m_backgroundFrame = 0;
    QSize m_baseSize { 455, 136 };
    double m_scale;
    std::unique_ptr<RenderedPictures> m_pictures;
};
