#pragma once

#include "kivwidgets_global.h"

#include <QDialog>
#include <QPointer>

class KivTitleWidget;

namespace Ui {
class KivDialog;
}

// A dark frameless dialog around a content widget: a title bar above the
// content, sized to it, closed through it and closed when it is destroyed.
class KIVWIDGETS_EXPORT KivDialog : public QDialog
{
    Q_OBJECT

public:
    KivDialog(QWidget *content, const QString &title, bool showMinimizeButton, bool titleHeightToFrameless,
        QWidget *parent = nullptr);
    ~KivDialog() override;

    void setTitleText(const QString &title);
    void setTitleStyle(bool inClassroom);

    KivTitleWidget *titleWidget() const { return m_titleBar; }

private:
    void paintEvent(QPaintEvent *event) override;

    Ui::KivDialog *ui;
    KivTitleWidget *m_titleBar;
    QPointer<QWidget> m_content;
};
