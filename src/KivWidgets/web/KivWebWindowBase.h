#pragma once

#include "kivwidgets_global.h"

#include <QFrame>
#include <QMargins>

class KivWebWidgetBase;
class QFramePrivate;

// A frameless, translucent top-level window with a drop shadow and a white
// rounded body around a KivWebWidgetBase, with optional title and bottom bars
// from subclasses. It stays hidden until its page has loaded.
class KIVWIDGETS_EXPORT KivWebWindowBase : public QFrame
{
    Q_OBJECT

public:
    // The room around the body that the shadow takes.
    static const QMargins SHADOW_MARGINS;
    static constexpr int kDefaultRadius = 8;

    KivWebWindowBase();
    KivWebWindowBase(QWidget *parent, Qt::WindowFlags flags);

    // Builds the window through the virtual operations below. Call once, after construction.
    virtual void init();
    // Shows the window and makes it the active window.
    virtual void show();

    // Fixes the web widget at this size and the window around it.
    void setWebWidgetSize(int width, int height);
    void moveToCenter(QWidget *reference);
    void setRadius(int radius);
    // Read by init and setWebWidgetSize: set it before init.
    void setShadowEanbel(bool enable);

signals:
    void sigClose();

protected:
    KivWebWindowBase(QFramePrivate &dd, QWidget *parent, Qt::WindowFlags flags);

    virtual QWidget *createTitleBar();
    virtual QWidget *createBottomBar();
    virtual KivWebWidgetBase *createWebWidget();
    virtual void initWindowFlags();
    void createShadow();

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    KivWebWidgetBase *m_webWidget = nullptr;
    QWidget *m_titleBar = nullptr;
    QWidget *m_bottomBar = nullptr;
    int m_radius = kDefaultRadius;
    bool m_shadowEnabled = true;
};
