/*
 * Checks that trId() answers from whichever translator is installed at the moment of the call, and
 * gives back the id itself when none knows it. The tests with a catalogue load it from the
 * resources, install it on the application and remove it at the end.
 */
#include "basic/TrId.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class TestTrId : public QObject
{
    Q_OBJECT

private slots:
    void returnsIdWithoutCatalogue();
    void returnsCatalogueText();
    void followsSwappedCatalogue();
};

void TestTrId::returnsIdWithoutCatalogue()
{
    QCOMPARE(trId("ID_Copy"), QStringLiteral("ID_Copy"));
}

void TestTrId::returnsCatalogueText()
{
    QTranslator a;
    QVERIFY(a.load(QStringLiteral(":/kivtest/i18n/kivtest_a.qm")));
    QCoreApplication::installTranslator(&a);
    QCOMPARE(trId("ID_Copy"), QStringLiteral("Copy (A)"));
    QCOMPARE(trId("ID_Paste"), QStringLiteral("Paste (A)"));
    // An id the catalogue lacks still comes back as itself.
    QCOMPARE(trId("ID_Delete"), QStringLiteral("ID_Delete"));
    QCoreApplication::removeTranslator(&a);
    QCOMPARE(trId("ID_Copy"), QStringLiteral("ID_Copy"));
}

void TestTrId::followsSwappedCatalogue()
{
    QTranslator a;
    QTranslator b;
    QVERIFY(a.load(QStringLiteral(":/kivtest/i18n/kivtest_a.qm")));
    QVERIFY(b.load(QStringLiteral(":/kivtest/i18n/kivtest_b.qm")));
    QCoreApplication::installTranslator(&a);
    QCOMPARE(trId("ID_Copy"), QStringLiteral("Copy (A)"));

    // Qt asks the installed translators from the newest back, so a has to go: left in place, it
    // would still answer "ID_Paste" with "Paste (A)".
    QCoreApplication::removeTranslator(&a);
    QCoreApplication::installTranslator(&b);
    QCOMPARE(trId("ID_Copy"), QStringLiteral("Kopieren (B)"));
    // b has no "ID_Paste": nothing of a's lookup lingers.
    QCOMPARE(trId("ID_Paste"), QStringLiteral("ID_Paste"));
    QCoreApplication::removeTranslator(&b);
}

QTEST_GUILESS_MAIN(TestTrId)
#include "tst_trid.moc"
