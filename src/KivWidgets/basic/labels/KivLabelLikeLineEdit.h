#pragma once

#include "kivwidgets_global.h"

#include <QLineEdit>
#include <QString>

// A line edit that looks like a label until it is clicked, then edits its
// text in place. It hugs its text up to the maximum width (eliding it at the
// right), takes the whole maximum width while editing and commits the edit
// on focus loss, Return or Enter. Set the maximum width before the first
// text or placeholder. setText and the other setters below hide QLineEdit's
// functions of the same names: a call through a QLineEdit pointer bypasses
// these rules.
class KIVWIDGETS_EXPORT KivLabelLikeLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    ~KivLabelLikeLineEdit() override;

    void setText(const QString &text);
    // The stored name, not the shown (possibly elided) text.
    QString text() const;
    void setPlaceholderText(const QString &text);
    // Read-only also disables the widget.
    void setReadOnly(bool readOnly);
    void setMaximumWidth(int width);
    void setFixedWidth(int width);
    // Not editable: clicks are reported through clicked instead.
    void setIsEditable(bool editable);
    // Whether an edit may end with an empty text.
    void setEnableEmpty(bool enable);
    void setAlignMode(Qt::Alignment alignment);

signals:
    void focusIn();
    void focusOut();
    void clicked();

protected:
    KivLabelLikeLineEdit(const QString &contents, QWidget *parent);

    // Room the edit icon takes off the text.
    virtual int iconRoom() const;
    // Width added to the text's width while displaying.
    virtual int widthPadding() const = 0;
    virtual void nameChanged(const QString &name);
    // What editing starts from.
    virtual QString editableText() const;
    // The name an edit that ended with the text stores.
    virtual QString committedName(const QString &edited) const;
    virtual void reportWidths(int maxWidth, int textWidth);

    QString storedName() const;
    void applyDisplayMargins();

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void display();
    bool passMouseEvent();

    Qt::Alignment m_alignMode = Qt::AlignLeft;
    QString m_name;
    bool m_focusJustGained = false;
    bool m_editable = true;
    int m_maxWidth = 0;
    bool m_enableEmpty = false;
};
