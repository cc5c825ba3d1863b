#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class KivConvertWsldWidget;
}

// The progress of a document's conversion into courseware: simulated steps
// on a slowing schedule up to 69 %, the rest run within two seconds once the
// host reports the end. It hides when deactivated or pressed outside.
class KIVWIDGETS_EXPORT KivConvertWsldWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kScheduleSteps = 69;
    static constexpr quint64 kScheduleEndMs = 840000;
    static constexpr int kCompletionMs = 2000;

    explicit KivConvertWsldWidget(QWidget *parent = nullptr);
    ~KivConvertWsldWidget() override;

    void startConvert();
    // The conversion has finished: run up to 100 % and report it.
    void compliteConvert();
    void setConvertProgress(double current, double total);
    void setIsWord(bool isWord);

    double progress() const { return m_progress; }
    // Delays in ms of the simulated steps, (16 i)^4 scaled to end at 840 s.
    static QVector<quint64> scheduleDelays();

public slots:
    void onUpdateProgress();

signals:
    void signalContinueConvert();
    void signalCompliteConvert();
    void signalFailConvert();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A simulated step, which never goes past the schedule's end.
    void onScheduledStep();

    std::unique_ptr<Ui::KivConvertWsldWidget> m_form;
    double m_progress = 0;
    QVector<quint64> m_schedule;
    QTimer *m_completionTimer = nullptr;
    // Read once: every paint stretches it over the widget.
    QPixmap m_background;
};
