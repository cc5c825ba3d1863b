#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <functional>

class DprAwareSvgLabel;
class QHBoxLayout;

// Scaled lengths of the caption panels: floor(n x scale).
KIVWIDGETS_AUTOTEST_EXPORT int captionLength(double n, double scale);

// Ratio of the screen the widget's window is on, else the primary screen's, else 1.
KIVWIDGETS_AUTOTEST_EXPORT double devicePixelRatioOf(QWidget *widget);

// The SVG at path rendered into a device-pixel pixmap of width x height logical
// pixels, keeping its aspect; a null pixmap when the file is no valid SVG.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap renderSvgPixmap(const QString &path, int width, int height, double dpr);

// A clickable row: title at the left, value text and icon (or another widget) at the right.
class KIVWIDGETS_AUTOTEST_EXPORT RowWidget : public QWidget
{
public:
    RowWidget(std::function<void()> onClick, double scale, QWidget *parent = nullptr);
    ~RowWidget() override;

    void setTitle(const QString &title);
    void setValueText(const QString &text);
    void setIconSvg(const QString &path);
    void setIconSize(const QSize &size);
    void setIconVisible(bool visible);
    void setClickable(bool clickable);
    void setActive(bool on);
    void setSelected(bool selected);
    void setTrailingWidget(QWidget *widget);

    QString title() const;
    QString valueText() const;
    bool isClickable() const { return m_clickable; }
    bool isActive() const { return m_active; }
    bool isSelected() const { return m_selected; }
    DprAwareSvgLabel *iconLabel() const { return m_icon; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_value = nullptr;
    DprAwareSvgLabel *m_icon = nullptr;
    QWidget *m_trailing = nullptr;
    QSize m_iconSize;
    std::function<void()> m_onClick;
    double m_scale;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_active = false;
    bool m_selected = false;
    bool m_clickable = true;
};

// Three-tier font size selector: a strip cut into three press zones.
class KIVWIDGETS_AUTOTEST_EXPORT FontSizeRow : public QWidget
{
public:
    FontSizeRow(double scale, std::function<void(int)> onChanged, QWidget *parent = nullptr);
    ~FontSizeRow() override;

    void setSizeIdx(int index);
    void updateTiers();
    void layoutHitAreas();

    int sizeIdx() const { return m_sizeIdx; }
    QWidget *track() const { return m_track; }
    QLabel *tier(int index) const { return m_tiers[index]; }
    QLabel *hitArea(int index) const { return m_hitAreas[index]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_track = nullptr;
    QLabel *m_base = nullptr;
    QLabel *m_tiers[3] = { nullptr, nullptr, nullptr };
    QLabel *m_hitAreas[3] = { nullptr, nullptr, nullptr };
    double m_scale;
    int m_sizeIdx = 1;
    std::function<void(int)> m_onChanged;
};

// On/off switch drawn from two SVG pictures; flips on any release.
class KIVWIDGETS_AUTOTEST_EXPORT SmartCaptionToggleSwitch : public QWidget
{
public:
    explicit SmartCaptionToggleSwitch(double scale, QWidget *parent = nullptr);
    ~SmartCaptionToggleSwitch() override;

    void setChecked(bool checked, bool notify);
    void setOnToggled(std::function<void(bool)> onToggled);
    bool isChecked() const { return m_checked; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_scale;
    bool m_checked = false;
    bool m_cachedChecked = false;
    double m_cachedDpr = 0;
    QPixmap m_cache;
    std::function<void(bool)> m_onToggled;
};

// A label showing an SVG rendered at its screen's pixel ratio, cached.
class KIVWIDGETS_AUTOTEST_EXPORT DprAwareSvgLabel : public QLabel
{
public:
    explicit DprAwareSvgLabel(QWidget *parent = nullptr);
    ~DprAwareSvgLabel() override;

    void setSvgPath(const QString &path);
    QString svgPath() const { return m_svgPath; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_svgPath;
    QString m_cachedPath;
    QSize m_cachedSize;
    double m_cachedDpr = 0;
    QPixmap m_cache;
};
