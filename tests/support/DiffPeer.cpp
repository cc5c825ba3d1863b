#include "DiffPeer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
}

QList<QList<Diff>> KivTest::peerDiffs(const QList<QPair<QString, QString>> &pairs, QString *error)
{
    if (!QFile::exists(kPython)) {
        *error = QStringLiteral("%1 is missing").arg(kPython);
        return {};
    }
    QJsonArray input;
    for (const auto &pair : pairs)
        input.append(QJsonArray { pair.first, pair.second });
    QProcess peer;
    peer.start(kPython, { QStringLiteral(KIV_DMP_PEER_SCRIPT) });
    if (!peer.waitForStarted(10000)) {
        *error = QStringLiteral("the peer did not start");
        return {};
    }
    peer.write(QJsonDocument(input).toJson(QJsonDocument::Compact));
    peer.closeWriteChannel();
    if (!peer.waitForFinished(60000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0) {
        *error = QStringLiteral("the peer failed (python3-diff-match-patch missing? run scripts/setup): %1")
                     .arg(QString::fromLocal8Bit(peer.readAllStandardError()));
        return {};
    }
    QList<QList<Diff>> out;
    const QJsonArray results = QJsonDocument::fromJson(peer.readAllStandardOutput()).array();
    for (const QJsonValue &result : results) {
        QList<Diff> runs;
        for (const QJsonValue &run : result.toArray()) {
            const int op = run.toArray().at(0).toInt();
            runs.append(Diff(op < 0 ? DELETE : op > 0 ? INSERT : EQUAL, run.toArray().at(1).toString()));
        }
        out.append(runs);
    }
    if (out.size() != pairs.size()) {
        *error = QStringLiteral("the peer answered %1 of %2 pairs").arg(out.size()).arg(pairs.size());
        return {};
    }
    return out;
}
