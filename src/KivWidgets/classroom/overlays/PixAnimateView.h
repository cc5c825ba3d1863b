#pragma once

#include "kivwidgets_global.h"

#include <QGraphicsView>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QVariantAnimation>
#include <QVector>

class QGraphicsPixmapItem;
class QScreen;
class PixAnimateView;

// One widget or window to fly: a picture (a snapshot of the widget when null)
// from where the widget is to dstRect (global coordinates).
struct KIVWIDGETS_EXPORT PixAnimateInfo {
    QPixmap pixmap;
    QPointer<QWidget> widget;
    QRect srcRect; // in the parent's coordinates (global for a window); invalid: frameGeometry()
    QRect grabRect; // part of the widget to snapshot; invalid: the whole widget
    QRect dstRect;
    int duration = 0;
};

// One given picture flying from fromRect to toRect (global coordinates).
struct KIVWIDGETS_EXPORT PixmapAnimate {
    QPixmap pixmap;
    QRect fromRect;
    QRect toRect;
    int duration = 0;
};

// A rectangle animation that reports each value to its view.
class KIVWIDGETS_EXPORT PixAnimation : public QVariantAnimation
{
    Q_OBJECT

public:
    explicit PixAnimation(QObject *parent = nullptr);
    void setView(PixAnimateView *view) { m_view = view; }

protected:
    void updateCurrentValue(const QVariant &value) override;

private:
    PixAnimateView *m_view = nullptr;
};

struct PixAnimateItem {
    QGraphicsPixmapItem *item = nullptr;
    QRect fromRect;
    QRect toRect;
};

// A transparent, frameless, always-on-top window over the screen that flies
// pictures from their start to their target rectangles, moving and scaling them.
// A builder replaces the set; start() runs it; finished() follows the last one.
class KIVWIDGETS_EXPORT PixAnimateView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PixAnimateView(QWidget *parent = nullptr);
    ~PixAnimateView() override;

    void setScreen(QScreen *screen);
    void setAnimates(const QVector<PixAnimateInfo> &animates);
    void startPixmapAnimates(const QVector<PixmapAnimate> &animates);
    void setWindowAnimates(const PixAnimateInfo &info, bool force);
    void start();
    void stop();

    QList<QGraphicsPixmapItem *> items() const;

signals:
    void beforeFirstValueChange();
    void finished();

private:
    friend class PixAnimation;
    void setCurRect(PixAnimation *animation, const QRect &rect);
    void reset();
    void addPicture(const QPixmap &pixmap, const QRect &from, const QRect &to, int duration, bool resetScale);
    void finishBuild();

    QMap<PixAnimation *, PixAnimateItem> m_items;
    QGraphicsScene *m_scene = nullptr;
    quint32 m_finishedCount = 0;
    quint32 m_totalCount = 0;
    QPointer<QScreen> m_screen;
    bool m_firstValueReported = false;
};
