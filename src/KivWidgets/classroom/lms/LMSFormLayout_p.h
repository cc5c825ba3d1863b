#pragma once

#include <QLatin1String>
#include <QWidget>

// A named layout on the widget with no spacing and no margins, as the LMS
// pickers' forms lay out most of their parts.
template <typename Layout> Layout *tightLayout(QWidget *parent, const char *name)
{
    auto *layout = new Layout(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}
