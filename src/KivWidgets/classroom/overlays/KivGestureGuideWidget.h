#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui {
class KivGestureGuideWidget;
class KivGestureLabel;
} // namespace Ui

// A tile's picture that stays in colour while disabled.
class KIVWIDGETS_AUTOTEST_EXPORT NoGrayLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NoGrayLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    void setPixmapPath(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QSize m_sourceSize;
};

// One tile of the guide: a gesture picture above its caption.
class KIVWIDGETS_AUTOTEST_EXPORT KivGestureLabel : public QWidget
{
    Q_OBJECT

public:
    explicit KivGestureLabel(QWidget *parent = nullptr);
    ~KivGestureLabel() override;
    void setGestureInfo(const QString &iconPath, const QString &text, const QSize &iconSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::KivGestureLabel> m_form;
};

// A translucent guide over a content area of a tablet class showing the
// two-finger gestures that work there. Build it with createIfNeedShow(); it
// follows the size of its parent, records that it was shown and closes itself
// 5 s after it is shown or at the first press on it.
class KIVWIDGETS_EXPORT KivGestureGuideWidget : public QWidget
{
    Q_OBJECT

public:
    // The host's content kinds; see the tile table in the source for the numbers used.
    enum Type : int {};

    KivGestureGuideWidget(Type type, QWidget *parent);
    ~KivGestureGuideWidget() override;

    static bool needShow(Type type);
    static KivGestureGuideWidget *createIfNeedShow(Type type, QWidget *parent);

    void setShrinkedMargin(const QMargins &margins);
    void updateGeometry(const QSize &size);
    void setBottomHeight(int height);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initType(Type type);
    bool isOSUsed() const;
    void closeGuide();

    std::unique_ptr<Ui::KivGestureGuideWidget> m_form;
    QWidget *m_watched = nullptr;
    double m_scaleFactor = 0.0;
    Type m_type;
    QMargins m_shrinkedMargins;
};
