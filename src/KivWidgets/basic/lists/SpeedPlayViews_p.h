#pragma once

#include <QString>

#include <functional>

class QWidget;

// The text of a speed entry: the formatter's when there is one, else the
// number in Qt's general format ("1", "0.75").
QString speedEntryText(float speed, const std::function<QString(float)> &formatter);

// Whether the pointer is now outside the widget; a leave event alone does not
// say so when a child took the pointer.
bool cursorOutside(const QWidget *widget);
