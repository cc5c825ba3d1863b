#include "QCustomToolTip.h"

#include <QCoreApplication>
#include <QPointer>

QCustomToolTip *QCustomToolTip::instance()
{
    static QPointer<QCustomToolTip> tip;
    if (!tip) {
        tip = new QCustomToolTip;
        // A top-level window must go before the application object does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, tip, &QObject::deleteLater);
    }
    return tip;
}

QCustomToolTip::QCustomToolTip() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void QCustomToolTip::setFontSize(int pixelSize)
{
    m_fontSize = pixelSize;
}

void QCustomToolTip::showText(const QPoint &pos, const QString &text, QWidget *widget, int msecDisplayTime,
    bool wordWrap, const QMargins &margins, const QColor &textColor, const QColor &background, int radius)
{
    QCustomToolTip *tip = instance();
    Q_UNUSED(widget)
    tip->setWordWrap(wordWrap);
    tip->setStyleSheet(QStringLiteral("QLabel{color:%1; background:%2; border-radius:%3px; font-size:%4px;"
                                      " padding:%5px %6px %7px %8px;}")
                           .arg(textColor.name(QColor::HexArgb), background.name(QColor::HexArgb))
                           .arg(radius)
                           .arg(tip->m_fontSize)
                           .arg(margins.top())
                           .arg(margins.right())
                           .arg(margins.bottom())
                           .arg(margins.left()));
    tip->setText(text);
    tip->adjustSize();
    tip->move(pos);
    tip->show();
    tip->raise();
    tip->m_hideTimer.start(msecDisplayTime);
}
