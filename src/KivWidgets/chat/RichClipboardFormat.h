#pragma once

#include "kivwidgets_global.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Parsing of the chat's clipboard formats, kept apart from the editor so
// that it needs nothing but QtCore. The clipboard can be written by any
// program: every count and length is bounded here, before the editor sees it.
namespace RichClipboard {

inline QString richEditMime()
{
    return QStringLiteral("Kiv_RichEdit_Format");
}
inline QString richImageMime()
{
    return QStringLiteral("Kiv_RichImage_Format");
}

enum ElementType { TextElement = 0, PictureElement = 1, EmojiElement = 2, FileElement = 3, CloudFileElement = 7 };

// Cursor positions one read may bring in (text characters and objects); the
// editor holds no more than that anyway.
constexpr int kMaxPositions = 2048;
constexpr int kMaxPathLength = 4096;
constexpr int kMaxShortCodeLength = 64;
constexpr int kMaxMessageDataLength = 256 * 1024;
constexpr int kMaxRichImageBytes = 64 * 1024;

struct Element {
    int type = TextElement;
    QString text; // text run
    QString path; // picture, emoji, file card image
    QString fake; // emoji short code
    QString filePath; // file card
    quint64 msgId = 0; // cloud file card from here on
    int msgType = 0;
    QString content;
    QString extra;
    QString iconPath;
    QString fileName;
    quint64 fileSize = 0;
    QString desc;
};

struct ReadResult {
    QVector<Element> elements;
    // False when the document ended in an error or hit a bound; the elements
    // read until then are still there.
    bool complete = true;
};

// Whole "EditElement" elements in document order; unknown types are left out.
KIVWIDGETS_AUTOTEST_EXPORT ReadResult read(const QString &xml);

struct RichImage {
    bool isThumbnail = false;
    quint64 fileId = 0;
    quint64 shareUid = 0;
    // False when an id is present but no unsigned 64-bit number.
    bool idsValid = true;
};

// Invalid or oversized JSON reads as an empty object.
KIVWIDGETS_AUTOTEST_EXPORT RichImage readRichImage(const QByteArray &json);

} // namespace RichClipboard
