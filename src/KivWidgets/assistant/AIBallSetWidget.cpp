/*
 * Shows a small settings popup with two switches and up to three entry rows, sized in advance by
 * getHeight. Switches report through signals and leave the popup open; an entry emits its signal
 * and closes it. An application-wide event filter also closes it on a press outside, and closing
 * deletes it. While the popup is shown, its window is kept out of screen captures through
 * DisplayAffinity.
 */
#include "AIBallSetWidget.h"

#include "AIArrowBackgroundDecoration.h"
#include "KivLogging_p.h"
#include "basic/TrId.h"

#include "DisplayAffinity.h"
#include "KivSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QUuid>
#include <QVBoxLayout>
#include <QtDebug>

#include <cmath>

namespace {

// Height with all five rows; kRowHeight is what each row left out takes off.
constexpr int kFullHeight = 230;
constexpr int kRowHeight = 40;

// Asked by getHeight and again by initUI; both need the same answer, or the fixed height would not
// match the rows built.
bool isChineseInterface()
{
    return KivSettings::instance(QString())->getUiLang() == QLatin1String("zh");
}

int floored(double scale, int base)
{
    return int(std::floor(scale * base));
}

} // namespace

AIBallSetWidget::AIBallSetWidget(double scale, bool showMicZone, bool above, QWidget *parent)
    : QWidget(parent), m_scale(scale), m_showMicZone(showMicZone), m_above(above),
      m_imageDir(QStringLiteral(":/images/classroom/aivoice/ballsettings")),
      m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // close() therefore ends the object's life, though only once control is back in the event
    // loop. Callers must not keep using the pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets the desktop show through wherever the bubble picture is transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setFixedSize(scaled(210), getHeight(m_scale, m_showMicZone));
    initUI();
    // Owned by this widget through its parent, so no pointer is kept.
    new AIArrowBackgroundDecoration(this, m_scale, m_above);
    // On the application, to see presses that land in other widgets of the program. Qt drops the
    // filter when this object is destroyed.
    QCoreApplication::instance()->installEventFilter(this);
}

AIBallSetWidget::~AIBallSetWidget()
{
    // Covers deletion while still visible: when the base destructor hides the window, the
    // hideEvent of this class is no longer called. Does nothing if protection is already off.
    updateCaptureProtection(false);
}

int AIBallSetWidget::scaled(int base) const
{
    return floored(m_scale, base);
}

// Subtracts first and rounds once: no Chinese interface and no microphone row give 230 - 80 = 150,
// at scale 1.5 a height of 225. The conditions must match those for adding rows in initUI.
int AIBallSetWidget::getHeight(double scale, bool showMicZone)
{
    int h = kFullHeight;
    if (!isChineseInterface())
        h -= kRowHeight;
    if (!showMicZone)
        h -= kRowHeight;
    return floored(scale, h);
}

void AIBallSetWidget::initUI()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(scaled(16), scaled(20), scaled(16), scaled(20));
    layout->setSpacing(scaled(16));

    m_textZone = switchZone("ID_AIVoice_TextFeedback", m_textCheckBox);
    // clicked, not toggled: it fires for the user's clicks but not for setChecked, so
    // setMoxiBallSetInfo can load the states without reporting them back as changes.
    connect(m_textCheckBox, &QCheckBox::clicked, this,
        [this] { emit signalAiTextEnabled(m_id, m_textCheckBox->isChecked()); });
    layout->addWidget(m_textZone);
    m_soundZone = switchZone("ID_AIVoice_SoundFeedback", m_soundCheckBox);
    connect(m_soundCheckBox, &QCheckBox::clicked, this, [this] {
        emit signalAiSoundEnabled(m_soundCheckBox->isChecked());
        // The popup does not close itself here; it only asks for it, passing its id so that the
        // receiver knows which popup is meant.
        emit signalDelayClose(m_id);
    });
    layout->addWidget(m_soundZone);
    if (m_showMicZone) {
        m_micZone = entryZone("ID_AIVoice_MicSet", "mic.svg");
        layout->addWidget(m_micZone);
    }
    m_voiceSetZone = entryZone("ID_AIVoice_MoxiSet", "set.svg");
    layout->addWidget(m_voiceSetZone);
    if (isChineseInterface()) {
        m_guideZone = entryZone("ID_VoiceDetect_Command", "go.svg");
        layout->addWidget(m_guideZone);
    }
}

QLabel *AIBallSetWidget::rowLabel(const char *textId, QWidget *zone) const
{
    auto *label = new QLabel(trId(textId), zone);
    label->setStyleSheet(
        QStringLiteral("QLabel{background: transparent;border:none;padding:0px;margin:0px;font-size: %1px;color: "
                       "#272523;}")
            .arg(scaled(16)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Hands the new check box back through box, so the caller's member is set and can be connected
// right after the call.
QWidget *AIBallSetWidget::switchZone(const char *textId, QCheckBox *&box)
{
    auto *zone = new QWidget(this);
    auto *row = new QHBoxLayout(zone);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(rowLabel(textId, zone));
    box = new QCheckBox(zone);
    box->setStyleSheet(QStringLiteral("QCheckBox{spacing:0; padding:0; margin:0;} \n"
                                      "QCheckBox::indicator{width:%1px; height:%2px; border:none;} \n"
                                      "QCheckBox::indicator:unchecked { image:url(%3/unchecked.svg);} \n"
                                      "QCheckBox::indicator:checked { image:url(%3/checked.svg);} ")
                           .arg(scaled(32))
                           .arg(scaled(20))
                           .arg(m_imageDir));
    box->setAttribute(Qt::WA_MacShowFocusRect, false);
    box->setFixedSize(scaled(32), scaled(20));
    row->addWidget(box);
    return zone;
}

QWidget *AIBallSetWidget::entryZone(const char *textId, const char *icon)
{
    auto *zone = new QWidget(this);
    auto *row = new QHBoxLayout(zone);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QLabel *label = rowLabel(textId, zone);
    // Label and icon let the mouse through, so press and release arrive at the zone, which is the
    // object eventFilter compares with.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label);
    auto *iconLabel = new QLabel(zone);
    iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    iconLabel->setFixedSize(scaled(24), scaled(24));
    iconLabel->setStyleSheet(QStringLiteral("QLabel{background:transparent; border:none; image:url(%1/%2);}")
                                 .arg(m_imageDir, QLatin1String(icon)));
    row->addWidget(iconLabel);
    zone->installEventFilter(this);
    return zone;
}

void AIBallSetWidget::setMoxiBallSetInfo(bool textEnabled, bool soundEnabled)
{
    if (m_textCheckBox)
        m_textCheckBox->setChecked(textEnabled);
    if (m_soundCheckBox)
        m_soundCheckBox->setChecked(soundEnabled);
}

// A random id made at construction, which tells popups created one after another apart.
QString AIBallSetWidget::getId() const
{
    return m_id;
}

// In global screen coordinates, since eventFilter tests it against the global press position. A
// press inside this area leaves the popup open.
void AIBallSetWidget::setExcludeRect(const QRect &rect)
{
    m_excludeRect = rect;
}

bool AIBallSetWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Events of an entry pass here twice, first through the application's filter and then through
    // the zone's own. Taking the release by returning true stops it before the second pass, so the
    // signal goes out once.
    if (watched && (watched == m_micZone || watched == m_voiceSetZone || watched == m_guideZone))
        return onEntryEvent(watched, event) || QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        // The press is not taken, so it still acts on whatever it hit.
        if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global) && !m_excludeRect.contains(global))
            close();
    }
    return QWidget::eventFilter(watched, event);
}

// Entries react to a release of any button near its press, and take it.
bool AIBallSetWidget::onEntryEvent(QObject *zone, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = true;
        m_pressPos = static_cast<QMouseEvent *>(event)->globalPos();
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease || !m_pressed)
        return false;
    const QPoint travel = static_cast<QMouseEvent *>(event)->globalPos() - m_pressPos;
    // Sums both axes: with a drag distance of 10, a travel of 6 and 3 counts as a click, 6 and 4
    // does not.
    if (travel.manhattanLength() >= QApplication::startDragDistance())
        return false;
    // Two of the rows ask for the voice settings page; the flag is true for the guide row.
    if (zone == m_micZone)
        emit signalShowMicSettingsPage();
    else if (zone == m_voiceSetZone)
        emit signalShowVoiceSettingsPage(false);
    else
        emit signalShowVoiceSettingsPage(true);
    // Comes after the signal. Deletion is deferred, so returning through the filter is still fine.
    close();
    return true;
}

void AIBallSetWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateCaptureProtection(true);
}

void AIBallSetWidget::hideEvent(QHideEvent *event)
{
    updateCaptureProtection(false);
    QWidget::hideEvent(event);
}

void AIBallSetWidget::updateCaptureProtection(bool enable)
{
    // Makes repeated calls harmless, such as the destructor's after a hide.
    if (enable == m_captureProtected)
        return;
    DisplayAffinity *affinity = DisplayAffinity::instance();
    // Creates the native window if there is none yet.
    const WId window = winId();
    const quint32 value = enable ? DisplayAffinity::kWdaMonitor : DisplayAffinity::kWdaNone;
    const bool ret = affinity->setWindowDisplayAffinity(window, value);
    // Read straight after the failed call, before logging or anything else can change the error
    // code.
    const quint32 lastError = ret ? 0 : affinity->getLastError();
    qCInfo(lcKivAssistant) << "AIBallSetWidget capture protection"
                           << "enable" << enable << "winId" << quint64(window) << "value" << value << "ret" << ret
                           << "lastError" << lastError;
    // A failed attempt is tried again at the next show or hide.
    if (ret)
        m_captureProtected = enable;
}
