#pragma once

#include "basic/labels/KivLabelLikeLineEdit.h"

// Shows a file name; editing offers only the part before its suffix, which
// is put back when editing ends. A name without an extension has no suffix.
class KIVWIDGETS_EXPORT KivFileLineEdit : public KivLabelLikeLineEdit
{
    Q_OBJECT

public:
    explicit KivFileLineEdit(QWidget *parent = nullptr);
    explicit KivFileLineEdit(const QString &contents, QWidget *parent = nullptr);
    ~KivFileLineEdit() override;

protected:
    int widthPadding() const override;
    void nameChanged(const QString &name) override;
    QString editableText() const override;
    QString committedName(const QString &edited) const override;
    void reportWidths(int maxWidth, int textWidth) override;

private:
    QString m_suffix = QStringLiteral(".zpk");
};
