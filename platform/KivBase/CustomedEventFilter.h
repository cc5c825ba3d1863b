#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

// Calls the callback for the events of the listed types that reach the
// watched object; the callback's answer tells whether the event is consumed.
class CustomedEventFilter : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<bool(QObject *watched, QEvent *event)>;

    CustomedEventFilter(QObject *watched, Callback callback, QSet<QEvent::Type> types, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    // Narrows the listed types further; the base accepts every listed event.
    virtual bool accepts(QEvent *event) const;

private:
    QPointer<QObject> m_watched;
    Callback m_callback;
    QSet<QEvent::Type> m_types;
};

// The callback runs for presses of the left mouse button.
class LeftButtonPressEventFilter : public CustomedEventFilter
{
    Q_OBJECT

public:
    LeftButtonPressEventFilter(QObject *watched, Callback callback, QObject *parent = nullptr);

protected:
    bool accepts(QEvent *event) const override;
};

// The callback runs for the pointer entering, leaving and hovering over the
// watched widget.
class MoveInOutEventFilter : public CustomedEventFilter
{
    Q_OBJECT

public:
    MoveInOutEventFilter(QObject *watched, Callback callback, QObject *parent = nullptr);
};
