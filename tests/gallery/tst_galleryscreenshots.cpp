// The screenshot run fails a demo that looks up text ids the gallery's
// catalogue does not hold, naming the demo and the ids, whether the id is
// shown in a widget or only painted, and one whose label or button shows an
// id as it is, never looked up, and one that opens pictures no resource
// holds. It renders on a full-HD screen and keeps
// a margin of the stage around the demo's widget.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestGalleryScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failingDemoNamesItsIds_data();
    void failingDemoNamesItsIds();
    void failureNamesWhatIsWrong_data();
    void failureNamesWhatIsWrong();
    void demoWithCatalogueIdsPasses();
    void pictureIsTheDemoWithAMargin();
    void runFailsWithTheCount();
    void libraryInfoShowsOnlyWhenAsked();

private:
    // The run's FAIL line of the demo, empty when there is none.
    QString failLine(const QString &demo) const;

    QTemporaryDir m_shots;
    QString m_output;
    QString m_errors;
    int m_exitCode = -1;
};

void TestGalleryScreenshots::initTestCase()
{
    QVERIFY(m_shots.isValid());
    QProcess gallery;
    gallery.setProcessChannelMode(QProcess::SeparateChannels);
    gallery.start(QStringLiteral(KIV_CHECK_GALLERY), { QStringLiteral("--screenshots"), m_shots.path() });
    QVERIFY(gallery.waitForFinished(60000));
    QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
    m_exitCode = gallery.exitCode();
    m_output = QString::fromUtf8(gallery.readAllStandardOutput());
    m_errors = QString::fromUtf8(gallery.readAllStandardError());
}

QString TestGalleryScreenshots::failLine(const QString &demo) const
{
    const QStringList lines = m_output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("FAIL ") + demo + QLatin1Char(':')))
            return line;
    }
    return QString();
}

void TestGalleryScreenshots::failingDemoNamesItsIds_data()
{
    QTest::addColumn<QString>("demo");
    QTest::addColumn<QString>("id");
    QTest::newRow("shown in a label") << "check/LabelWithMissingId"
                                      << "ID_gallerycheck_Shown";
    QTest::newRow("only painted") << "check/PaintsMissingId"
                                  << "ID_gallerycheck_Painted";
}

void TestGalleryScreenshots::failingDemoNamesItsIds()
{
    QFETCH(QString, demo);
    QFETCH(QString, id);
    const QString line = failLine(demo);
    QVERIFY2(!line.isEmpty(), qPrintable(m_output));
    QVERIFY2(line.contains(QStringLiteral("text ids missing from the gallery catalogue")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("kivgallery_en.ts")), qPrintable(line));
    QVERIFY2(line.endsWith(id), qPrintable(line));
    // An id the catalogue holds is not named.
    QVERIFY2(!line.contains(QStringLiteral("ID_Cancel")), qPrintable(line));
}

void TestGalleryScreenshots::failureNamesWhatIsWrong_data()
{
    QTest::addColumn<QString>("demo");
    QTest::addColumn<QString>("reason");
    QTest::newRow("raw id shown") << "check/ShowsRawId"
                                  << "text ids shown as they are, not looked up: ID_gallerycheck_Raw";
    QTest::newRow("pictures missing")
        << "check/OpensMissingPictures"
        << "resource paths missing from the gallery (examples/gallery/resources, make_resources.py): "
           ":/gallerycheck/absent.png, :/gallerycheck/absent_border.png";
}

void TestGalleryScreenshots::failureNamesWhatIsWrong()
{
    QFETCH(QString, demo);
    QFETCH(QString, reason);
    QCOMPARE(failLine(demo), QStringLiteral("FAIL ") + demo + QStringLiteral(": ") + reason);
}

void TestGalleryScreenshots::demoWithCatalogueIdsPasses()
{
    QVERIFY2(m_output.contains(QStringLiteral("ok   check/AllKnown\n")), qPrintable(m_output));
}

void TestGalleryScreenshots::pictureIsTheDemoWithAMargin()
{
    QVERIFY2(m_output.contains(QStringLiteral("ok   check/QuarterOfTheScreen\n")), qPrintable(m_output));
    const QImage picture(m_shots.filePath(QStringLiteral("check/QuarterOfTheScreen.png")));
    QCOMPARE(picture.size(), QSize(1920 / 4 + 2 * 16, 1080 / 4 + 2 * 16));
    // The margin shows the stage, the middle the demo's white label.
    QVERIFY(picture.pixelColor(4, 4) != QColor(Qt::white));
    QCOMPARE(picture.pixelColor(20, 20), QColor(Qt::white));
}

void TestGalleryScreenshots::runFailsWithTheCount()
{
    QCOMPARE(m_exitCode, 1);
    QVERIFY2(m_output.contains(QStringLiteral("7 demos, 4 failed")), qPrintable(m_output));
}

void TestGalleryScreenshots::libraryInfoShowsOnlyWhenAsked()
{
    QVERIFY2(!m_errors.contains(QStringLiteral("model destroy")), qPrintable(m_errors));
    QTemporaryDir shots;
    QProcess gallery;
    gallery.start(QStringLiteral(KIV_CHECK_GALLERY),
        { QStringLiteral("--screenshots"), shots.path(), QStringLiteral("--verbose") });
    QVERIFY(gallery.waitForFinished(60000));
    QVERIFY(QString::fromUtf8(gallery.readAllStandardError()).contains(QStringLiteral("model destroy")));
}

QTEST_MAIN(TestGalleryScreenshots)
#include "tst_galleryscreenshots.moc"
