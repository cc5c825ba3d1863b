/*
 * Groups independent helpers for JSON escaping, text layout, screens and worker threads. Their one
 * shared object is the thread pool, created on first use and also used by the templates in the
 * header. The screen helpers fall back to the primary screen and cope with there being none.
 */
#include "KivUtils.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <QTextLayout>
#include <QVector>
#include <QWidget>

#include <limits>

namespace KivUtils {

QString toJsonEscaped(const QString &text)
{
    // A JSON document needs an array or object at its root, so the text is wrapped in a
    // one-element array and the four bytes around it are cut off again.
    const QByteArray json = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    // ["..."]: the string's body lies between the first two and the last two bytes.
    return QString::fromUtf8(json.mid(2, json.size() - 4));
}

void dealMac512MsgBoxToModal(QWidget *dialog)
{
    Q_UNUSED(dialog)
}

QStringList elideTextToXLines(const QString &text, int maxLines, int width, const QFont &font)
{
    if (text.isEmpty() || maxLines < 1 || width < 1)
        return {};

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    // One line more than allowed is laid out only to learn that text remains.
    QVector<int> starts;
    QStringList pieces;
    bool cut = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (pieces.size() == maxLines) {
            cut = true;
            break;
        }
        starts.append(line.textStart());
        pieces.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();

    // The last piece is rebuilt from the start of its line to the end of the text; eliding the
    // piece alone would show no ellipsis, as it already fits. pieces cannot be empty here, because
    // maxLines is at least 1.
    if (cut)
        pieces.last() = QFontMetrics(font).elidedText(text.mid(starts.last()), Qt::ElideRight, width);
    return pieces;
}

qreal screenDeviceRatio(const QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void setDialogFixedSizeInScreen(QWidget *widget, int width, int height, QScreen *screen,
                                bool centerInScreen)
{
    if (!widget) {
        qWarning() << "setDialogFixedSizeInScreen: no widget";
        return;
    }
    widget->setFixedSize(width, height);
    if (!centerInScreen)
        return;
    if (!screen)
        screen = widget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The size is read after setFixedSize, so the new size is the one centred.
    QRect frame(QPoint(0, 0), widget->size());
    frame.moveCenter(screen->availableGeometry().center());
    widget->move(frame.topLeft());
}

QThreadPool *noThreadCountLimitWorkThreadPool()
{
    // Static initialisation runs once even when several threads arrive together. At exit the
    // pool's destructor waits for tasks still running.
    static QThreadPool *pool = [] {
        static QThreadPool instance;
        instance.setMaxThreadCount(std::numeric_limits<int>::max());
        return &instance;
    }();
    return pool;
}

} // namespace KivUtils
