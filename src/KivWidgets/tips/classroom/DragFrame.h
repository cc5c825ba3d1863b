#pragma once

#include "kivwidgets_global.h"

#include <QFrame>
#include <QPointer>

class QLabel;
class QPropertyAnimation;

// The process-wide drag-and-drop indicator: covers a target widget with a
// green (accepted) or red border and tint and a gently bobbing text label.
// It lets all mouse input through; hide it with hide().
class KIVWIDGETS_EXPORT DragFrame : public QFrame
{
    Q_OBJECT

public:
    static DragFrame *getInstance();
    ~DragFrame() override;

    void showDragFrame(bool accepted, const QString &text, QWidget *target);

private:
    explicit DragFrame(QWidget *parent = nullptr);

    QLabel *m_textLabel = nullptr;
    QPropertyAnimation *m_downAnimation = nullptr;
    QPropertyAnimation *m_upAnimation = nullptr;

    static QPointer<DragFrame> g_frame;
};
