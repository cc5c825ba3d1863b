#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include "ActionInRoom.h"

class QFont;
class QPainter;

// One sector of a circular tool menu: a ring segment between two angles and
// two radii with layered images per state, an optional text and a bound
// classroom action. Not a widget: the owner translates its painter so that
// the circle's centre is the origin, paints every sector and feeds it mouse
// positions in the same coordinates. Angles are degrees counter-clockwise
// from 3 o'clock, as in QPainter::drawArc.
class KIVWIDGETS_EXPORT KivSectorToolButton : public QObject
{
    Q_OBJECT

public:
    enum ImageState { NormalImages = 0, ActiveImages = 1, DisabledImages = 2 };

    KivSectorToolButton(const QString &name, double startAngle, double endAngle, QPainterPath sectorPath, double scale,
        QString text, QObject *parent);

    virtual void painter(QPainter &painter);
    virtual QPoint getImageTopRightPoint();

    QString getName() const { return m_name; }
    void setPenColor(const QColor &normal, const QColor &active);
    void setBrushColor(const QColor &normal, const QColor &active);
    void setTextColor(const QColor &normal, QColor active);
    void setImage(const QStringList &normal, const QStringList &active, const QStringList &disabled);
    // An empty list is ignored.
    void setImage(const QList<QStringList> &stateImages);
    // Each path becomes a state of its own.
    void setImage(const QStringList &stateImages);
    void setRadio(double inner, double outer);
    // The font size stays the one of construction.
    void updatePainterInfo(double inner, double outer, double scale, QPainterPath sectorPath);
    void setImageSize(const int &width, const int &height);
    void setDrawBorder(const bool &draw);
    void setShowText(bool show);
    void setShowImage(bool show);
    void setStep(bool step);
    bool isStep() const { return m_step; }
    void setHoldDown(bool holdDown);
    bool isHoldDown() const { return m_holdDown; }
    void setSelectPainterPath(const QPainterPath &path);
    void setToolButtonStyle(Qt::ToolButtonStyle style);
    void setOffset(double x, double y);
    void setToolTip(const QString &toolTip);
    QString getToolTip() const { return m_toolTip; }
    void setEnable(const bool &enable);
    bool isEnable() const { return m_enabled; }
    bool isPressed() const { return m_checked; }
    double getStartAngle() const { return m_startAngle; }
    double getEndAngle() const { return m_endAngle; }
    void setAction(ActionInRoom *action);
    // Switches the look without touching the checked state.
    void setActiveShow(bool active);
    // A programmatic click.
    void press(bool checked);
    bool contains(QPoint point) const;
    // Both answer whether the point hit the sector.
    bool mousePress(const QPoint &point);
    bool mouseRelease(const QPoint &point);

    QRect getContextRect();
    QPoint getImageCenterPoint();
    QPoint getCenterBorderPoint();
    // The images now shown, for owners that draw their own decorations.
    QStringList currentImages() const { return m_currentImages; }
    QColor currentPenColor() const { return m_currentPenColor; }
    QColor currentBrushColor() const { return m_currentBrushColor; }
    QColor currentTextColor() const { return m_currentTextColor; }
    QString text() const { return m_text; }

signals:
    void clicked(bool checked);
    void toggled(bool checked);
    void checkStateCurrent(bool checked);

public slots:
    void changeChecked(bool checked);
    void onClicked(bool checked);

protected:
    virtual QRect getPixRect();
    QRect getTextRect();
    QPoint getCenterPoint();
    void updateCurrentImage(bool active);

private:
    double middleAngle() const;
    double middleRadius() const;
    // Widest line and total height of the text in the font.
    QSize textSize(const QFont &font) const;
    bool hasVisibleText() const { return !m_text.isEmpty() && m_showText; }
    void applyLook(bool active);

    QString m_name;
    double m_startAngle;
    double m_endAngle;
    QPainterPath m_sectorPath;
    QPainterPath m_selectedPath;
    QList<QStringList> m_stateImages;
    QStringList m_currentImages;
    QColor m_activePenColor;
    QColor m_normalPenColor;
    QColor m_currentPenColor;
    QColor m_activeBrushColor;
    QColor m_normalBrushColor;
    QColor m_currentBrushColor;
    QColor m_normalTextColor { 0x6D, 0x6D, 0x6D };
    QColor m_activeTextColor { 0xFF, 0xFF, 0xFF };
    QColor m_currentTextColor = m_normalTextColor;
    double m_innerRadius = 0;
    double m_outerRadius = 0;
    double m_scale;
    QString m_text;
    int m_imageWidth = 18;
    int m_imageHeight = 18;
    int m_fontPixelSize;
    bool m_checked = false;
    bool m_drawBorder = false;
    bool m_hasSelectedPath = false;
    bool m_enabled = true;
    QString m_toolTip;
    bool m_step = false;
    bool m_holdDown = false;
    bool m_showText = true;
    bool m_showImage = true;
    Qt::ToolButtonStyle m_toolButtonStyle = Qt::ToolButtonTextUnderIcon;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    QPointer<ActionInRoom> m_action;
};
