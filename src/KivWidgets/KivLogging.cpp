#include "KivLogging_p.h"

Q_LOGGING_CATEGORY(lcKivBasic, "kiv.basic")
Q_LOGGING_CATEGORY(lcKivFrames, "kiv.frames")
Q_LOGGING_CATEGORY(lcKivTips, "kiv.tips")
Q_LOGGING_CATEGORY(lcKivClouddisk, "kiv.clouddisk")
Q_LOGGING_CATEGORY(lcKivWeb, "kiv.web")
Q_LOGGING_CATEGORY(lcKivScreenshare, "kiv.screenshare")
Q_LOGGING_CATEGORY(lcKivCovers, "kiv.covers")
Q_LOGGING_CATEGORY(lcKivChat, "kiv.chat")
Q_LOGGING_CATEGORY(lcKivAccount, "kiv.account")
Q_LOGGING_CATEGORY(lcKivAssistant, "kiv.assistant")
Q_LOGGING_CATEGORY(lcKivClassroom, "kiv.classroom")
