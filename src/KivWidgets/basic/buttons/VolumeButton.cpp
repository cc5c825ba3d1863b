/*
 * Keeps a slider and a mute button in step, with the slider's value as the one stored volume.
 * Dragging, setVolume and the mute animation all end in setVolume, which also picks the button's
 * level for the style sheet. The animation writes the volume property of this widget, so
 * volumeChanged is emitted for the steps in between too. The constructor makes the controls but no
 * layout; setTheme arranges them and loads the matching sheet.
 */
#include "basic/buttons/VolumeButton.h"

#include "basic/buttons/KivSliderStyle.h"

#include <QBoxLayout>
#include <QFile>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSlider>
#include <QStyleOption>

namespace {

constexpr int kInitialVolume = 50;
constexpr int kUnmuteVolume = 40;
constexpr int kMuteAnimationMs = 100;
constexpr int kLevelBounds[] = { 0, 20, 40, 60, 100 };

// Counts how many bounds the volume exceeds, stopping at 4: 0 gives 0, 20 gives 1, 21 gives 2, 50
// gives 3 and 61 gives 4. The last bound is never compared.
int levelOf(int volume)
{
    int level = 0;
    while (level < int(std::size(kLevelBounds)) - 1 && volume > kLevelBounds[level])
        ++level;
    return level;
}

} // namespace

VolumeButton::VolumeButton(QWidget *parent)
    : QWidget(parent), m_slider(new QSlider(this)), m_muteButton(new QPushButton(this)),
      m_animation(new QPropertyAnimation(this))
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_muteButton->setObjectName(QStringLiteral("btnMute"));
    setCursor(Qt::ArrowCursor);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeButton::volumeChanged);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeButton::setVolume);
    connect(m_muteButton, &QPushButton::clicked, this, &VolumeButton::setMute);
    setVolume(kInitialVolume);
    // Owned here, and deleted after the slider that uses it.
    m_sliderStyle = new KivSliderStyle;
    // QWidget::setStyle takes no ownership, and children are deleted in the order they were added,
    // so the slider goes first.
    m_sliderStyle->setParent(this);
    m_slider->setStyle(m_sliderStyle);
    connect(m_slider, &QSlider::sliderPressed, this, &VolumeButton::userPressed);
    connect(m_muteButton, &QPushButton::pressed, this, &VolumeButton::userPressed);
    m_animation->setTargetObject(this);
    // Must match the Q_PROPERTY name, through which each animation step reaches setVolume.
    m_animation->setPropertyName("volume");
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setDuration(kMuteAnimationMs);
}

VolumeButton::~VolumeButton()
{
    // Stopped while the slider and button still exist, because a step would write to both.
    m_animation->stop();
}

int VolumeButton::volume() const
{
    return m_slider->value();
}

void VolumeButton::setVolume(int volume)
{
    // A changed value makes the slider call setVolume again through valueChanged. That nested call
    // sets the same value, which emits nothing, so the recursion ends there.
    m_slider->setValue(volume);
    // Read back from the slider, which clamps the request to its range.
    int level = levelOf(m_slider->value());
    // The classroom look uses only levels 0, 2 and 4: a volume of 50 has level 3 and becomes 4.
    if (m_theme == ThemeClassroom && (level == 1 || level == 3))
        ++level;
    m_muteButton->setProperty("level", level);
    m_muteButton->style()->unpolish(m_muteButton);
    m_muteButton->style()->polish(m_muteButton);
    m_muteButton->update();
}

void VolumeButton::setMute()
{
    // Stopping first makes the volume reached so far the new start. A call at 25, in either
    // direction, heads for 0; only an exact 0 goes back up. The volume before muting isn't kept,
    // so 80 returns as 40.
    m_animation->stop();
    const int current = volume();
    m_animation->setStartValue(current);
    m_animation->setEndValue(current == 0 ? kUnmuteVolume : 0);
    m_animation->start();
}

void VolumeButton::setTheme(Theme theme)
{
    m_theme = theme;
    QString resource;
    if (theme == ThemeClassroom || theme == ThemeIM) {
        // A second call rebuilds the layout instead of stacking another one.
        delete layout();
    }
    // The slider and button survive the deleted layout, since their parent is this widget.
    if (theme == ThemeClassroom) {
        resource = QStringLiteral(":/VolumeButton/qss/volume_button_classroom.qss");
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->setAlignment(Qt::AlignVCenter);
        row->addWidget(m_muteButton);
        row->addWidget(m_slider);
        m_slider->setOrientation(Qt::Horizontal);
        m_slider->setProperty("green", true);
        m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setFixedSize(94, 22);
    } else if (theme == ThemeIM) {
        resource = QStringLiteral(":/VolumeButton/qss/volume_button_im.qss");
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 10, 0, 10);
        column->setAlignment(Qt::AlignHCenter);
        m_slider->setOrientation(Qt::Vertical);
        column->addWidget(m_slider);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        m_muteButton->setFixedSize(14, 14);
        row->addWidget(m_muteButton);
        row->addStretch();
        column->addLayout(row);
        setFixedSize(24, 114);
    }
    if (resource.isEmpty())
        return;
    QFile file(resource);
    // If the sheet can't be opened, the new layout and size stay and the previous sheet remains in
    // force.
    if (!file.open(QIODevice::ReadOnly))
        return;
    setStyleSheet(QString::fromUtf8(file.readAll()));
}

void VolumeButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
