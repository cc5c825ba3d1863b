#include "PageFileSaver.h"

#include "KivUtilsWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace PageFileSaver {

namespace {

const QString kFolderPattern = QStringLiteral("kivsavefile-XXXXXX");

QString tempBase()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base;
}

bool hasPathCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return true;
    }
    return false;
}

} // namespace

QString requestSuffix(const QJsonObject &data)
{
    return data.value(QStringLiteral("fileSuffix")).toVariant().toString();
}

QString requestError(const QJsonObject &data)
{
    const QString suffix = requestSuffix(data);
    if (suffix.isEmpty())
        return QStringLiteral("fileSuffix is empty");
    if (hasPathCharacter(suffix) || suffix.trimmed().isEmpty())
        return QStringLiteral("fileSuffix is invalid");
    const QJsonValue content = data.value(QStringLiteral("content"));
    // A missing text saves an empty file; anything but a text is refused.
    if (!content.isUndefined() && !content.isNull() && !content.isString())
        return QStringLiteral("content is not a text");
    if (content.toString().size() > kMaxContentBytes || content.toString().toUtf8().size() > kMaxContentBytes)
        return QStringLiteral("content is too large");
    return QString();
}

bool isPlainFileName(const QString &name, const QString &suffix)
{
    if (name.isEmpty() || suffix.isEmpty() || hasPathCharacter(name) || hasPathCharacter(suffix))
        return false;
    const QString fileName = name + QLatin1Char('.') + suffix;
    return fileName != QLatin1String("..") && QFileInfo(fileName).fileName() == fileName;
}

QString plainFileName(const QString &name)
{
    QString plain;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            plain.clear();
        else if (c.unicode() >= 0x20)
            plain.append(c);
    }
    return plain == QLatin1String(".") || plain == QLatin1String("..") ? QString() : plain;
}

QString withExpectedSuffix(const QString &path, const QString &suffix)
{
    const QFileInfo chosen(path);
    if (suffix.isEmpty() || chosen.suffix() == suffix || !isPlainFileName(chosen.fileName(), suffix))
        return path;
    return KivUtils::handleSameFileName(path + QLatin1Char('.') + suffix);
}

QString writeTempFile(const QString &name, const QString &suffix, const QByteArray &content, QString *error)
{
    const QString base = tempBase();
    const QString fileName = name + QLatin1Char('.') + suffix;
    if (!isPlainFileName(name, suffix)) {
        *error = QStringLiteral("Failed to create temp file: ") + fileName;
        return QString();
    }
    QDir().mkpath(base);
    // A fresh folder of our own: nothing of anyone else's is overwritten and
    // the upload keeps the name the user chose.
    QTemporaryDir folder(QDir(base).filePath(kFolderPattern));
    const QString path = folder.isValid() ? QDir(folder.path()).filePath(fileName) : QDir(base).filePath(fileName);
    *error = QStringLiteral("Failed to create temp file: ") + path;
    if (!folder.isValid())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // A short write (a full disk) is a failure, not an upload of half a file.
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return QString();
    folder.setAutoRemove(false);
    error->clear();
    return path;
}

void removeTempFile(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    QFile::remove(path);
    // Only our own folder, and only when it is empty.
    if (info.dir().dirName().startsWith(QLatin1String("kivsavefile-")))
        QDir().rmdir(info.absolutePath());
}

} // namespace PageFileSaver
