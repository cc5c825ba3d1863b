#pragma once

#include "kivwidgets_global.h"

#include "ActionImages.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QMoveHandler;
class QToolButton;

// Frame of a small panel over the classroom window in the dark look: a title
// strip with the title and a row of title buttons ending in the close button,
// a faint line, and a content layout that derived panels fill. The frame is
// either a frameless tool window (pop-up) or embedded in its parent with a
// painted shadow and dragged by its title.
class KIVWIDGETS_EXPORT WidgetInRoom : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 24;

    explicit WidgetInRoom(bool popup, QWidget *parent = nullptr, bool noTitle = false);
    ~WidgetInRoom() override;

    // Each new button goes to the left of those added before it.
    QToolButton *addTitleButton(const ActionImages &images);
    QCheckBox *addTitleCheckBox();
    QWidget *addTitleSeparator();
    // Bounds the drag of an embedded frame; a pop-up has no drag of its own.
    void setMoveScope(const QRect &scope);
    void setDarkGrayStyle(bool darkGray);

public slots:
    void setPopup(bool popup);

signals:
    void closed();

protected:
    virtual void onCloseTriggered();
    void paintEvent(QPaintEvent *event) override;

    QToolButton *m_closeBtn = nullptr;
    QVBoxLayout m_contentLayout;
    QWidget *m_titleWidget = nullptr;
    QLabel *m_titleLabel = nullptr;
    QHBoxLayout *m_titleBtnLayout = nullptr;
    QPointer<QMoveHandler> m_moveHandler;
    bool m_darkGrayStyle = true;
    bool m_noTitle = false;

private:
    void createTitleWidget();
    void setWindowFlagsKeepingVisibility(Qt::WindowFlags flags);

    QVBoxLayout *m_mainLayout = nullptr;
};
