#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Watches its parent for one event type and emits eventTriggred for each such
// event the predicate accepts (an empty predicate accepts all). It installs
// itself on the parent and never consumes an event: the watched object still
// handles every one, right after the signal.
class CommonEventFilter : public QObject
{
    Q_OBJECT

public:
    using Predicate = std::function<bool(QObject *watched, QEvent *event)>;

    CommonEventFilter(QObject *watched, QEvent::Type type, Predicate predicate = {});

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void eventTriggred(QObject *watched);

private:
    QEvent::Type m_type;
    Predicate m_predicate;
};
