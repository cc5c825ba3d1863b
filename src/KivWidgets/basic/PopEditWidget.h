#pragma once

#include "kivwidgets_global.h"

#include <QString>
#include <QWidget>

class KivPlainTextEdit;
class QStackedWidget;

// A small white panel that edits a text, with an OK button below it.
class KIVWIDGETS_EXPORT PopEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PopEditWidget(
        const QString &text = QString(), QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PopEditWidget() override;

    // Inserted at the editor's cursor; what is there stays.
    void setText(const QString &text);
    QString text() const;
    void setMaxLength(int length);
    void setNoEnterInput(bool noEnter);
    // Read-only shows an empty row; editable shows the OK row.
    void setReadOnly(bool readOnly);

signals:
    void ok();

protected:
    void showEvent(QShowEvent *event) override;

private:
    KivPlainTextEdit *m_editor;
    QStackedWidget *m_buttonStack;
};
