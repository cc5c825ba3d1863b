#pragma once

#include "kivwidgets_global.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;

// The pop-up beside the assistant ball: switches for text and sound
// feedback, and entries to the microphone settings, the assistant's settings
// and (for a Chinese interface) the voice-command guide. It closes on a press
// outside itself and the exclude rectangle, or when an entry is chosen, and
// deletes itself on close. While shown it asks to be kept out of captures.
class KIVWIDGETS_EXPORT AIBallSetWidget : public QWidget
{
    Q_OBJECT

public:
    AIBallSetWidget(double scale, bool showMicZone, bool above, QWidget *parent = nullptr);
    ~AIBallSetWidget() override;

    // For the current interface language: 40 units less per row left out.
    static int getHeight(double scale, bool showMicZone);

    // Sets the switches; emits nothing.
    void setMoxiBallSetInfo(bool textEnabled, bool soundEnabled);
    QString getId() const;
    // Global coordinates; presses inside it leave the pop-up open.
    void setExcludeRect(const QRect &rect);

signals:
    void signalAiTextEnabled(QString id, bool bEnable);
    void signalAiSoundEnabled(bool bEnabled);
    void signalShowMicSettingsPage();
    void signalShowVoiceSettingsPage(bool showGuide);
    void signalDelayClose(QString id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initUI();
    QWidget *switchZone(const char *textId, QCheckBox *&box);
    QWidget *entryZone(const char *textId, const char *icon);
    QLabel *rowLabel(const char *textId, QWidget *zone) const;
    bool onEntryEvent(QObject *zone, QEvent *event);
    void updateCaptureProtection(bool enable);
    int scaled(int base) const;

    double m_scale;
    bool m_showMicZone;
    bool m_above;
    QWidget *m_textZone = nullptr;
    QCheckBox *m_textCheckBox = nullptr;
    QWidget *m_soundZone = nullptr;
    QCheckBox *m_soundCheckBox = nullptr;
    QWidget *m_micZone = nullptr;
    QWidget *m_voiceSetZone = nullptr;
    QWidget *m_guideZone = nullptr;
    QString m_imageDir;
    QPoint m_pressPos;
    bool m_pressed = false;
    QString m_id;
    QRect m_excludeRect;
    bool m_captureProtected = false;
};
