#pragma once

#include <QCoreApplication>
#include <QString>

// A sample file the gallery ships beside its executable (samples/).
inline QString gallerySample(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/samples/") + name;
}
