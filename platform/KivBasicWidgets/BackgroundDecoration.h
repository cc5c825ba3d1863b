#pragma once

#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QWidget;

// Paints a stretched border image behind a widget: the image's margins keep
// their size and its middle stretches over the widget. It is a child of the
// widget and goes away with it.
class BackgroundDecoration : public QObject
{
    Q_OBJECT
public:
    static const QString NewRoundRectImage;
    static const QString NewLightRoundRectImage;

    BackgroundDecoration(QWidget *widget, const QString &image, const QMargins &margins);

    QString image() const { return m_imagePath; }
    QMargins margins() const { return m_margins; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_widget;
    QString m_imagePath;
    QPixmap m_pixmap;
    QMargins m_margins;
};
