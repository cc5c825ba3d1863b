/*
 * Hands the uid and online flag to IContactAvatar and the parent to QWidget.
 */
#include "basic/buttons/KivWidget.h"

KivWidget::KivWidget(quint64 uid, bool online, QWidget *parent) : QWidget(parent), IContactAvatar(uid, online) { }

KivWidget::~KivWidget() = default;
