#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPointer>

class QWidget;

// Paints a decoration behind a widget, underneath the widget's own painting.
// It is a child of the widget and goes away with it.
class DecorationWorker : public QObject
{
    Q_OBJECT
public:
    enum Decoration {
        // A rounded rectangle over the widget; the margins' left value is
        // the corner radius.
        RoundRectImage,
    };

    DecorationWorker(QWidget *widget, Decoration decoration, const QMargins &margins);

    // A colour in style-sheet syntax; an unreadable one keeps the current colour.
    void setBackgroundColor(const QString &color);
    QColor backgroundColor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_widget;
    Decoration m_decoration;
    QMargins m_margins;
    QColor m_color;
};
