#pragma once

#include <QString>

class KivListView;
class QAbstractScrollArea;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

// Factories for the widgets and layouts of the client's views. Every object
// is created as a child of the given parent and carries the given object name
// (host style sheets select on it); a width or height of 0 leaves that
// dimension free.
class CommonViewUtils
{
public:
    // A layout installed on parent (when given) with that spacing and margins.
    static QVBoxLayout *createVLayoutFunc(QWidget *parent, int spacing, int left, int top, int right, int bottom);
    static QHBoxLayout *createHLayoutFunc(QWidget *parent, int spacing, int left, int top, int right, int bottom);

    static QWidget *createWidgetFunc(
        QWidget *parent, const QString &objectName, int width, int height, int left, int top, int right, int bottom);

    // The area's widget is resized with it.
    static QScrollArea *createScrollArea(
        QWidget *parent, const QString &objectName, int width, int height, int left, int top, int right, int bottom);
    static KivListView *createListViewFunc(
        QWidget *parent, const QString &objectName, int width, int height, int left, int top, int right, int bottom);

    // Names an existing widget and fixes its width and height where not 0.
    static void setNameSizeFunc(QWidget *widget, const QString &objectName, int width, int height);

    // wordWrap lets the text flow over several lines.
    static QLabel *createLabelFunc(
        QWidget *parent, const QString &objectName, int width, int height, bool wordWrap, const QString &text);

    // iconWidth/iconHeight size the icon read from iconPath (0: the style's
    // size); minimumWidth/maximumWidth bound the width (0: none).
    static QPushButton *createButtonFunc(QWidget *parent, const QString &objectName, int width, int height,
        int iconWidth, int iconHeight, int minimumWidth, int maximumWidth, const QString &text, const QString &iconPath,
        bool checkable);

    // The document margin and the four contents margins; a negative value
    // keeps Qt's default.
    static QTextBrowser *createTextBrowserFunc(QWidget *parent, const QString &objectName, int width, int height,
        int documentMargin, int left, int top, int right, int bottom);

    // Sets the text and fixes the width to the text plus padding on each
    // side, never narrower than minimumWidth.
    static void setTextAndAdjustWidth(QPushButton *button, const QString &text, int minimumWidth, int padding);

    static void setHoverInPointHandCursor(QWidget *widget);
    // The cursor the client shows over something clickable.
    static void setCursorWhenHover(QWidget *widget);

    // The area's vertical scroll bar shows (as needed) only while the pointer
    // is inside the area.
    static void showScrollBarWhenEnter(QAbstractScrollArea *area);

private:
    CommonViewUtils() = delete;
};
