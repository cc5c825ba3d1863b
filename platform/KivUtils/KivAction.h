#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

// A command shown by custom tool buttons: text, tooltip, icon, enabled and
// (when checkable) checked state. Derived actions override triggerAction to
// carry the command out.
class KivAction : public QObject
{
    Q_OBJECT

public:
    explicit KivAction(QObject *parent = nullptr);
    explicit KivAction(const QString &text, QObject *parent = nullptr);

    QString getText() const;
    void setText(const QString &text);
    QString getToolTip() const;
    void setToolTip(const QString &toolTip);
    QIcon getIcon() const;
    void setIcon(const QIcon &icon);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isCheckable() const;
    void setCheckable(bool checkable);
    bool isChecked() const;
    // Ignored while the action is not checkable.
    void setChecked(bool checked);

    // A disabled action does nothing; a checkable one takes the state first.
    virtual void triggerAction(bool checked);

signals:
    void changed();
    void toggled(bool checked);
    void triggered(bool checked);

private:
    template <typename T>
    void assign(T &field, const T &value);

    QString m_text;
    QString m_toolTip;
    QIcon m_icon;
    bool m_enabled = true;
    bool m_checkable = false;
    bool m_checked = false;
};
