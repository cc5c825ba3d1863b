#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>

class QPainter;
class QWidget;

// The client's named style sheets, one per look. Widgets ask for a style by
// name and get the sheet of the look that is current.
class GlobalStyle : public QObject
{
    Q_OBJECT

public:
    enum Look { LightLook, DarkLook };
    Q_ENUM(Look)

    static GlobalStyle *getInstance();

    Look currentLook() const;
    void setCurrentLook(Look look);

    bool hasStyle(const QString &name) const;
    // The sheet of the named style in the current look; empty when unknown.
    QString styleSheet(const QString &name) const;
    void registerStyle(const QString &name, const QString &lightSheet, const QString &darkSheet);

    // Gives the widget the named style at once. With append the sheet is added
    // to what the widget already has, otherwise it replaces it. Unknown names
    // leave the widget as it is and answer false.
    bool applyCurrentStyle(QWidget *widget, const QString &name, bool append = false);
    void applyCurrentFontSize(QWidget *widget, int pixelSize, QFont::Weight weight = QFont::Normal);
    // No focus frame of the platform style around the widget.
    static void disableOsFocusEffect(QWidget *widget);
    // Paints the widget's style-sheet background with the painter.
    void applyWidgetPainter(QPainter *painter, QWidget *widget);

signals:
    void lookChanged(GlobalStyle::Look look);

private:
    GlobalStyle();

    struct Sheets {
        QString light;
        QString dark;
    };
    QHash<QString, Sheets> m_styles;
    Look m_look = LightLook;
};
