/*
 * Tests the text report about the OpenGL set-up from two sides. The GPUCheckText functions get
 * plain values, so their results are compared with exact strings. GPUCheck::dumpGlInfo() asks the
 * real platform, so its test checks how the lines begin and skips itself when no context can be
 * made. QtTest runs each _data slot first and then calls the slot of the same name once per row.
 */
#include "basic/popups/GPUCheck.h"

#include <QRegularExpression>
#include <QSurfaceFormat>
#include <QVariant>
#include <QtTest>

class TestGPUCheck : public QObject
{
    Q_OBJECT

private slots:
    void plainFormatLeavesOptionalPartsOut();
    void fullFormatListsEveryPart();
    void profilesFromOpenGl31_data();
    void profilesFromOpenGl31();
    void profileLineNamesFunctions();
    void gpuSection_data();
    void gpuSection();
    void reportHasItsLinesOrTheFailureLine();
};

void TestGPUCheck::plainFormatLeavesOptionalPartsOut()
{
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    // The zeros are set by hand because an untouched QSurfaceFormat holds -1 for these sizes.
    // Alpha 0 turns the label into "RGB" with three numbers, and zero depth, stencil and samples
    // drop their parts from the text.
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    format.setSamples(0);
    QCOMPARE(GPUCheckText::formatText(format),
        QStringLiteral("Version: 2.1 Profile: 0 Swap behavior: 0 Buffer size (RGB): 8,8,8"));
}

void TestGPUCheck::fullFormatListsEveryPart()
{
    QSurfaceFormat format;
    format.setVersion(4, 5);
    // Profile and swap behaviour are printed as the numbers of Qt's enums: CompatibilityProfile
    // gives 2 and TripleBuffer gives 3.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::TripleBuffer);
    format.setRedBufferSize(10);
    format.setGreenBufferSize(10);
    format.setBlueBufferSize(10);
    format.setAlphaBufferSize(2);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(4);
    QCOMPARE(GPUCheckText::formatText(format),
        QStringLiteral("Version: 4.5 Profile: 2 Swap behavior: 3 Buffer size (RGBA): 10,10,10,2"
                       " Depth buffer: 24 Stencil buffer: 8 Samples: 4"));
}

void TestGPUCheck::profilesFromOpenGl31_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("probes");
    QTest::newRow("2.1") << 2 << 1 << false;
    QTest::newRow("3.0") << 3 << 0 << false;
    QTest::newRow("3.1") << 3 << 1 << true;
    QTest::newRow("4.0") << 4 << 0 << true;
    // Version 0.0 stands for an unknown version here and must not lead to profile probing.
    QTest::newRow("unknown") << 0 << 0 << false;
}

void TestGPUCheck::profilesFromOpenGl31()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, probes);
    QCOMPARE(GPUCheckText::hasProfiles(major, minor), probes);
}

void TestGPUCheck::profileLineNamesFunctions()
{
    QCOMPARE(GPUCheckText::profileText(3, 0, false, false), QStringLiteral("\nProfile: None (QOpenGLFunctions_3_0)"));
    QCOMPARE(GPUCheckText::profileText(4, 6, true, true),
        QStringLiteral("\nProfile: None (QOpenGLFunctions_4_6), Core (QOpenGLFunctions_4_6_Core), "
                       "Compatibility (QOpenGLFunctions_4_6_Compatibility)"));
    // Core is left out while Compatibility stays, which shows that the two flags work
    // independently and that the comma belongs to the entry that follows.
    QCOMPARE(GPUCheckText::profileText(4, 5, false, true),
        QStringLiteral("\nProfile: None (QOpenGLFunctions_4_5), Compatibility (QOpenGLFunctions_4_5_Compatibility)"));
}

void TestGPUCheck::gpuSection_data()
{
    QTest::addColumn<QVariant>("gpu");
    QTest::addColumn<QString>("text");
    QVariantMap described;
    described.insert(QStringLiteral("printable"), QStringLiteral("Card name: Test GPU"));
    QVariantMap emptyEntry;
    emptyEntry.insert(QStringLiteral("printable"), QString());
    // The "GPU:" heading appears only together with a non-empty "printable" entry. The other rows
    // expect an empty string, without heading or line break, even for a number or an invalid
    // QVariant.
    QTest::newRow("description") << QVariant(described) << QStringLiteral("\nGPU:\nCard name: Test GPU");
    QTest::newRow("empty entry") << QVariant(emptyEntry) << QString();
    QTest::newRow("no entry") << QVariant(QVariantMap()) << QString();
    QTest::newRow("not a map") << QVariant(42) << QString();
    QTest::newRow("no property") << QVariant() << QString();
}

void TestGPUCheck::gpuSection()
{
    QFETCH(QVariant, gpu);
    QFETCH(QString, text);
    QCOMPARE(GPUCheckText::gpuText(gpu), text);
}

void TestGPUCheck::reportHasItsLinesOrTheFailureLine()
{
    const QString report = GPUCheck::dumpGlInfo();
    if (report == QLatin1String("Unable to create an Open GL context.\n"))
        QSKIP("No OpenGL on this platform: the report is the failure line alone");
    const QStringList lines = report.split(QLatin1Char('\n'));
    // Six lines are read by index below, so the count is checked first; on failure the whole
    // report is printed.
    QVERIFY2(lines.size() >= 7, qPrintable(report));
    QVERIFY(QRegularExpression(QStringLiteral("^Dynamic GL (LibGL|LibGLES) Vendor: ")).match(lines[0]).hasMatch());
    QVERIFY(lines[1].startsWith(QLatin1String("Renderer: ")));
    QVERIFY(lines[2].startsWith(QLatin1String("Version: ")));
    QVERIFY(lines[3].startsWith(QLatin1String("Shading language: ")));
    QVERIFY(lines[4].startsWith(QLatin1String("Format: Version: ")));
    QVERIFY2(QRegularExpression(QStringLiteral("^Profile: None \\(QOpenGLFunctions_\\d+_\\d+\\)"))
                 .match(lines[5])
                 .hasMatch(),
        qPrintable(lines[5]));
    // The same call again builds and drops its own context.
    QCOMPARE(GPUCheck::dumpGlInfo().section(QLatin1Char('\n'), 0, 5), report.section(QLatin1Char('\n'), 0, 5));
}

// The test class is declared in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestGPUCheck)
#include "tst_gpucheck.moc"
