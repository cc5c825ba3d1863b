#pragma once

#include <QLoggingCategory>

// One category per subsystem ("kiv.<subsystem>"), so that a host can pick what
// it hears with QT_LOGGING_RULES or QLoggingCategory::setFilterRules.
Q_DECLARE_LOGGING_CATEGORY(lcKivBasic)
Q_DECLARE_LOGGING_CATEGORY(lcKivFrames)
Q_DECLARE_LOGGING_CATEGORY(lcKivTips)
Q_DECLARE_LOGGING_CATEGORY(lcKivClouddisk)
Q_DECLARE_LOGGING_CATEGORY(lcKivWeb)
Q_DECLARE_LOGGING_CATEGORY(lcKivScreenshare)
Q_DECLARE_LOGGING_CATEGORY(lcKivCovers)
Q_DECLARE_LOGGING_CATEGORY(lcKivChat)
Q_DECLARE_LOGGING_CATEGORY(lcKivAccount)
Q_DECLARE_LOGGING_CATEGORY(lcKivAssistant)
Q_DECLARE_LOGGING_CATEGORY(lcKivClassroom)
