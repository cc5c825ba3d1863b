#include "MessageCapture.h"

#include <QtTest>

class TestMessageCapture : public QObject
{
    Q_OBJECT

private slots:
    void recordsExactLines();
    void nestedCapturesBothRecord();
};

void TestMessageCapture::recordsExactLines()
{
    MessageCapture capture;
    qInfo("flow %d", 1);
    qWarning("broken");
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("flow 1")));
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("rok")));
    QCOMPARE(capture.problems(), QStringList { QStringLiteral("broken") });
    capture.clear();
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestMessageCapture::nestedCapturesBothRecord()
{
    MessageCapture outer;
    {
        MessageCapture inner;
        qWarning("inside");
        QVERIFY(inner.contains(QtWarningMsg, QStringLiteral("inside")));
    }
    qWarning("after");
    QCOMPARE(outer.problems(), (QStringList { QStringLiteral("inside"), QStringLiteral("after") }));
}

QTEST_GUILESS_MAIN(TestMessageCapture)
#include "tst_messagecapture.moc"
