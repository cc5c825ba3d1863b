// The library logs through one category per subsystem ("kiv.<subsystem>"), so
// that a host's logging rules pick what it hears; the texts stay as they were.
#include "frames/viewframework/Model/ModelBase.h"

#include <QLoggingCategory>
#include <QtTest>

#include <algorithm>

namespace {

// The category is held as a copy, since the message context is only good during the handler call.
struct Heard {
    QByteArray category;
    QString text;
};
QList<Heard> g_heard;

void record(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    g_heard.append({ QByteArray(context.category), text });
}

} // namespace

class TestLogCategories : public QObject
{
    Q_OBJECT

private slots:
    // Filter rules hold for the whole process, so each row's rules are taken back before the next
    // one runs.
    void cleanup();
    void rulesPickBySubsystem_data();
    void rulesPickBySubsystem();
};

void TestLogCategories::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

void TestLogCategories::rulesPickBySubsystem_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("heard");
    QTest::newRow("no rules") << QString() << true;
    QTest::newRow("its subsystem's info off") << QStringLiteral("kiv.frames.info=false") << false;
    QTest::newRow("the library's info off") << QStringLiteral("kiv.*.info=false") << false;
    QTest::newRow("another subsystem off") << QStringLiteral("kiv.screenshare.info=false") << true;
    // The awaited line is logged at info level, so switching off warnings in its own category must
    // not silence it.
    QTest::newRow("its subsystem's warnings off") << QStringLiteral("kiv.frames.warning=false") << true;
}

void TestLogCategories::rulesPickBySubsystem()
{
    QFETCH(QString, rules);
    QFETCH(bool, heard);
    QLoggingCategory::setFilterRules(rules);
    g_heard.clear();
    const QtMessageHandler previous = qInstallMessageHandler(record);
    // Destroying a model makes the library log the line that the search below looks for.
    delete new ModelBase;
    // Put back before the checks, because a failing QCOMPARE returns at once and would leave
    // record installed.
    qInstallMessageHandler(previous);
    const auto line = std::find_if(
        g_heard.cbegin(), g_heard.cend(), [](const Heard &h) { return h.text == QLatin1String("model destroy"); });
    QCOMPARE(line != g_heard.cend(), heard);
    // When nothing was heard, line is the end iterator and must not be dereferenced.
    if (heard)
        QCOMPARE(line->category, QByteArray("kiv.frames"));
}

QTEST_MAIN(TestLogCategories)
#include "tst_logcategories.moc"
