/*
 * Loads the English catalogue into the application, and collects under a mutex the context-free
 * text ids that reach translate, until take empties the list.
 */
#include "GalleryCatalogue.h"

#include <QCoreApplication>
#include <QMutexLocker>

bool installGalleryCatalogue()
{
    // Static because Qt keeps only the pointer: the catalogue must outlive this call.
    static QTranslator catalogue;
    return catalogue.load(QStringLiteral(":/kivgallery/i18n/kivgallery_en.qm"))
        && QCoreApplication::installTranslator(&catalogue);
}

bool MissingTextIds::isEmpty() const
{
    // A translator without a loaded file counts as empty by default, and installTranslator returns
    // false for an empty one.
    return false;
}

QString MissingTextIds::translate(const char *context, const char *sourceText, const char *, int) const
{
    if ((context && *context) || !sourceText || !*sourceText)
        return QString();
    const QString id = QString::fromUtf8(sourceText);
    QMutexLocker locker(&m_mutex);
    if (!m_missed.contains(id))
        m_missed.append(id);
    // A null string makes Qt go on to the next translator.
    return QString();
}

QStringList MissingTextIds::take()
{
    QMutexLocker locker(&m_mutex);
    QStringList missed;
    missed.swap(m_missed);
    return missed;
}
