#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTranslator>

// Installs the gallery's English catalogue of text ids, as a host installs
// its own before it builds any widget. False when it is not there.
bool installGalleryCatalogue();

// Records the text ids no loaded catalogue holds. Qt asks the translator
// installed first last, so installed before the catalogues it sees only the
// misses; lookups with a context (compiled forms, tr()) are not text ids.
class MissingTextIds : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override;
    QString translate(
        const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1) const override;

    // The ids missed since the last call, each once, in the order first missed.
    QStringList take();

private:
    mutable QMutex m_mutex;
    mutable QStringList m_missed;
};
