/*
 * Builds a bare widget, to be created on the heap, whose look comes from an attached decoration.
 */
#include "MoxiToolTip.h"

#include "AIArrowBackgroundDecoration.h"

MoxiToolTip::MoxiToolTip(double scale, bool above, QWidget *parent) : QWidget(parent), m_scale(scale), m_above(above)
{
    setAttribute(Qt::WA_DeleteOnClose);
    new AIArrowBackgroundDecoration(this, m_scale, m_above);
}
