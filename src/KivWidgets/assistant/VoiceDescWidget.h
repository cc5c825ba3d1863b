#pragma once

#include "kivwidgets_global.h"

#include "ExampleTool.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QMoveHandler;
class QScrollArea;
class QScrollBar;
class QTimer;
class QVariantAnimation;

enum class VoiceDescState { Init = 0, Voice = 1 };

// The voice assistant's speech-recognition text panel. Without speech it
// shows a tip (muted, unusable microphone, how to wake the assistant, or
// listening with a command example); while speech arrives it shows a running
// transcript in which finished text is white, the tail still being recognised
// dim, and words the recogniser has just revised underlined. After three
// seconds without text it falls back to the tip and says so.
class KIVWIDGETS_EXPORT VoiceDescWidget : public QWidget
{
    Q_OBJECT

public:
    VoiceDescWidget(double scale, QWidget *parent = nullptr);
    ~VoiceDescWidget() override;

    void speakingText(const QString &text);
    void flushFinalText(const QString &text);
    void micStateChanged(bool valid, bool open);
    void moxiAwakeStateChanged(bool awake);
    void setMoveScope(const QRect &scope);
    void forceListeningStatus();
    void enableSendPosSignal(bool enable);

signals:
    // The user dragged the panel (while sending is on).
    void signalVocieDescPosChanged();
    // Silence, or a forced return to the listening tip.
    void signalSiltent();

protected slots:
    void slotFlushFinalText();

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initBaseData();
    void initUI();
    void updateInitUI();
    void updateVoiceUI();
    void updateVoiceText();
    QString generateDiffText(const QString &previous, const QString &current);
    QString getListeningText() const;

    void onSilence();
    void scrollSmoothly(int from, int to);
    QString paragraphOpening() const;
    int scaled(int base) const;

    double m_scale;
    QString m_backgroundImage;
    QLabel *m_tipLabel = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_textLabel = nullptr;
    VoiceDescState m_state = VoiceDescState::Init;
    QPointer<QScrollBar> m_verticalBar;
    QTimer *m_silenceTimer = nullptr;
    QString m_currentText;
    QString m_previousText;
    QStringList m_history;
    QVariantAnimation *m_scrollAnimation = nullptr;
    QTimer *m_flushTimer = nullptr;
    bool m_changed = false;
    int m_lineHeight = 0;
    int m_textWidth = 0;
    int m_twoLineHeight = 0;
    int m_baseFontSize = 20;
    QLabel *m_measureLabel = nullptr;
    QMoveHandler *m_moveHandler = nullptr;
    bool m_sendPosSignal = true;
    bool m_awake = false;
    bool m_micOpen = true;
    bool m_micValid = true;
    ExampleTool m_exampleTool;
    // The background rendered for the last device size.
    QImage m_renderedBackground;
};
