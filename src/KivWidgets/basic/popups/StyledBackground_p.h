#pragma once

class QWidget;

namespace KivPopups {

// Paints the background a style sheet gives the widget (PE_Widget), which a
// plain QWidget subclass does not paint by itself.
void paintStyledBackground(QWidget *widget);

} // namespace KivPopups
