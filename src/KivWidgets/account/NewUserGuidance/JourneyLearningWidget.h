#pragma once

#include "kivwidgets_global.h"

#include "KivLoginWidgetBase.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class Movable;
class QPushButton;

// Last page of the first-run guidance, light look: greets the user under
// their round avatar; the start button reports that the user is done.
class KIVWIDGETS_EXPORT JourneyLearningWidget : public KivLoginWidgetBase
{
    Q_OBJECT

public:
    JourneyLearningWidget(const QString &userName, const QPixmap &avatar, QWidget *parent = nullptr);
    ~JourneyLearningWidget() override;

signals:
    void sigClose();

protected:
    QWidget *createContentWidget();
    QWidget *createBackgroundWidget();
    QWidget *createTipWidget();
    QPushButton *createStartButton();

private:
    QString m_userName;
    QPixmap m_avatar;
};

// The same page in the dark look, with a close button of its own; only its
// frame, title row and spacings follow the screen scale.
class KIVWIDGETS_EXPORT JourneyLearningWidgetX : public QWidget
{
    Q_OBJECT

public:
    JourneyLearningWidgetX(const QString &userName, const QPixmap &avatar, QWidget *parent = nullptr);
    ~JourneyLearningWidgetX() override;

signals:
    void sigClose();

protected:
    QWidget *createContentWidget();
    QWidget *createBackgroundWidget();
    QWidget *createTipWidget();
    QPushButton *createStartButton();

private:
    Movable *m_movable = nullptr;
    QString m_userName;
    QPixmap m_avatar;
};

namespace Guidance {
// The avatar cut into a circle of side device pixels, centred and cropped
// after scaling its shorter edge to the side; transparent for a null avatar.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap circularAvatar(const QPixmap &avatar, int side, qreal ratio);
} // namespace Guidance
