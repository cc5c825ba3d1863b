/*
 * Feeds JSON objects to the shared SchoolDataManager and checks what its getters return
 * afterwards. Identities and grade data are parsed by separate calls, and a successful call
 * replaces what the earlier one of its kind left. The manager is one object for the whole run, so
 * each case parses the data it needs before it looks at anything. A wrong type for the container
 * itself makes the parse fail, while a wrong type further in only leaves that field zero or empty.
 */
#include "SchoolDataManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

class TestSchoolDataManager : public QObject
{
    Q_OBJECT

private slots:
    void fixtureHoldsEveryLanguage();
    void identityListNeedsAnArray_data();
    void identityListNeedsAnArray();
    void gradeDataNeedsAnObject();
    void idsMustBeWholeAndFit_data();
    void idsMustBeWholeAndFit();
    void malformedEntriesReadAsEmpty();
    void oversizedListIsBounded();

private:
    // Gives an empty object when the resource cannot be opened or is not valid JSON. The error
    // then shows in the caller, where parsing the identity list of an empty object returns false.
    static QJsonObject fixture()
    {
        QFile file(QStringLiteral(":/guidance/school_data.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object();
    }
};

void TestSchoolDataManager::fixtureHoldsEveryLanguage()
{
    SchoolDataManager *manager = SchoolDataManager::instance();
    QVERIFY(manager);
    QCOMPARE(SchoolDataManager::instance(), manager);
    const QJsonObject object = fixture();
    QVERIFY(manager->parseIdentityList(object));
    // Held in a local so that the reference to its first element stays valid to the end of the
    // case.
    const QList<IdentityInfo> identities = manager->getIdentityList();
    QCOMPARE(identities.size(), 3);
    const IdentityInfo &teacher = identities.first();
    QCOMPARE(teacher.identityId, 1);
    QCOMPARE(teacher.name, QStringLiteral("Teacher"));
    QCOMPARE(teacher.iconPath, QStringLiteral("/guidance/identity_teacher.png"));
    const QStringList names { teacher.zhCNName, teacher.enName, teacher.zhTWName, teacher.thName, teacher.koName,
        teacher.arName, teacher.esName, teacher.frName, teacher.huName, teacher.idName, teacher.jaName, teacher.ptName,
        teacher.ruName, teacher.viName };
    for (const QString &name : names)
        QVERIFY(!name.isEmpty());
    // A set drops duplicates, so 14 means that each language has its own text. A parser that read
    // one key into two fields would give 13.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 14);
    QCOMPARE(teacher.jaName, QString::fromUtf8("\xe5\x85\x88\xe7\x94\x9f"));
    QCOMPARE(teacher.ruName, QStringLiteral("Teacher (ru)"));
    // QString treats null and empty as equal, so an absent description may be read as either.
    QCOMPARE(identities.at(2).description, QString());

    QVERIFY(manager->parseGradeLevelInfo(object));
    const QList<TeacherDataItem> teachers = manager->getTeacherData();
    QCOMPARE(teachers.size(), 3);
    // Teacher stage ids are 64 bits wide, unlike the int ids below. QCOMPARE wants the same type
    // on both sides, hence the cast.
    QCOMPARE(teachers.first().stageId, qint64(3));
    QCOMPARE(teachers.first().subjects.first().subjectId, 12);
    QCOMPARE(teachers.at(1).subjects.size(), 9);
    const QList<StudentStage> students = manager->getStudentData();
    QCOMPARE(students.first().stageId, 2);
    QCOMPARE(students.first().grades.size(), 6);
    QCOMPARE(students.first().grades.first().gradeId, 7);
    const IdentityDefault defaults = manager->getIdentityDefault();
    QCOMPARE(defaults.teacherStageId, 3);
    QCOMPARE(defaults.teacherSubjectId, 12);
    QCOMPARE(defaults.studentStageId, 2);
    QCOMPARE(defaults.studentGradeId, 7);
}

void TestSchoolDataManager::identityListNeedsAnArray_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("parsed");
    QTest::newRow("empty object") << QByteArray("{}") << false;
    QTest::newRow("object instead of list") << QByteArray("{\"identityList\":{\"id\":1}}") << false;
    QTest::newRow("string") << QByteArray("{\"identityList\":\"x\"}") << false;
    // An empty array is a valid list without records and clears the old one. A missing key or any
    // type other than an array is refused.
    QTest::newRow("empty list") << QByteArray("{\"identityList\":[]}") << true;
}

void TestSchoolDataManager::identityListNeedsAnArray()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, parsed);
    SchoolDataManager *manager = SchoolDataManager::instance();
    // Loads three known identities first, so that the size at the end tells a list that was kept
    // (3) from one replaced by an empty one (0).
    QVERIFY(manager->parseIdentityList(fixture()));
    QCOMPARE(manager->parseIdentityList(QJsonDocument::fromJson(json).object()), parsed);
    // A failed parse keeps what was there.
    QCOMPARE(manager->getIdentityList().size(), parsed ? 0 : 3);
}

void TestSchoolDataManager::gradeDataNeedsAnObject()
{
    SchoolDataManager *manager = SchoolDataManager::instance();
    QVERIFY(manager->parseGradeLevelInfo(fixture()));
    // The refused array must leave the three teachers from the fixture in place.
    QVERIFY(!manager->parseGradeLevelInfo(QJsonDocument::fromJson("{\"gradeLevelInfo\":[]}").object()));
    QCOMPARE(manager->getTeacherData().size(), 3);
    // An empty object is accepted, and everything it does not mention is reset: both lists become
    // empty and the defaults go back to 0.
    QVERIFY(manager->parseGradeLevelInfo(QJsonDocument::fromJson("{\"gradeLevelInfo\":{}}").object()));
    QVERIFY(manager->getTeacherData().isEmpty());
    QVERIFY(manager->getStudentData().isEmpty());
    QCOMPARE(manager->getIdentityDefault().teacherStageId, 0);
}

void TestSchoolDataManager::idsMustBeWholeAndFit_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("stageId");
    QTest::addColumn<int>("subjectId");
    QTest::newRow("plain") << QByteArray("7") << qint64(7) << 7;
    // 4294967297 is 2^32 + 1. It fits the 64-bit stage id, but as an int it must read as 0 and not
    // as the 1 that cutting off the upper bits would give.
    QTest::newRow("beyond int") << QByteArray("4294967297") << qint64(4294967297LL) << 0;
    QTest::newRow("negative") << QByteArray("-3") << qint64(-3) << -3;
    // A fraction is not rounded: 2.5 reads as 0, not as 2 or 3.
    QTest::newRow("fraction") << QByteArray("2.5") << qint64(0) << 0;
    // Far beyond 64 bits. Converting such a double to an integer is undefined in C++, so the range
    // has to be checked before the conversion.
    QTest::newRow("huge") << QByteArray("1e300") << qint64(0) << 0;
    // A number in quotes is still a string and is not converted.
    QTest::newRow("string") << QByteArray("\"7\"") << qint64(0) << 0;
    QTest::newRow("null") << QByteArray("null") << qint64(0) << 0;
}

void TestSchoolDataManager::idsMustBeWholeAndFit()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, stageId);
    QFETCH(int, subjectId);
    // Puts the same raw JSON text in three places: a 64-bit teacher stage id, a subject id, and a
    // default stage id.
    const QByteArray json = "{\"gradeLevelInfo\":{\"teacher\":[{\"stageId\":" + value
        + ",\"subjects\":[{\"id\":" + value + "}]}],\"defaults\":{\"teacherStageId\":" + value + "}}}";
    SchoolDataManager *manager = SchoolDataManager::instance();
    QVERIFY(manager->parseGradeLevelInfo(QJsonDocument::fromJson(json).object()));
    QCOMPARE(manager->getTeacherData().first().stageId, stageId);
    QCOMPARE(manager->getTeacherData().first().subjects.first().subjectId, subjectId);
    // The default stage id is an int, so it follows the subject column. In the "beyond int" row
    // the teacher keeps 4294967297 while the default becomes 0.
    QCOMPARE(manager->getIdentityDefault().teacherStageId, subjectId);
}

void TestSchoolDataManager::malformedEntriesReadAsEmpty()
{
    // One entry is no object at all, and the other has a usable id among fields of the wrong type.
    // The grade part has a string where the list of grades belongs.
    const QByteArray json = "{\"identityList\":[5,{\"id\":2,\"names\":[1],\"name\":3,\"icon\":{}}],"
                            "\"gradeLevelInfo\":{\"student\":[{\"stageId\":2,\"grades\":\"x\"}]}}";
    SchoolDataManager *manager = SchoolDataManager::instance();
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    QVERIFY(manager->parseIdentityList(object));
    const QList<IdentityInfo> identities = manager->getIdentityList();
    // The entry 5 is not skipped. It becomes a record with id 0, so later records keep their
    // positions.
    QCOMPARE(identities.size(), 2);
    QCOMPARE(identities.at(0).identityId, 0);
    QCOMPARE(identities.at(1).identityId, 2);
    QVERIFY(identities.at(1).name.isEmpty());
    QVERIFY(identities.at(1).iconPath.isEmpty());
    QVERIFY(identities.at(1).jaName.isEmpty());
    QVERIFY(manager->parseGradeLevelInfo(object));
    // The stage itself survives; only its unusable grades are dropped.
    QCOMPARE(manager->getStudentData().size(), 1);
    QVERIFY(manager->getStudentData().first().grades.isEmpty());
}

void TestSchoolDataManager::oversizedListIsBounded()
{
    QJsonArray list;
    for (int i = 0; i < SchoolDataManager::kMaxRecords + 5; ++i)
        list.append(QJsonObject { { QStringLiteral("id"), i } });
    SchoolDataManager *manager = SchoolDataManager::instance();
    QVERIFY(manager->parseIdentityList(QJsonObject { { QStringLiteral("identityList"), list } }));
    // The five entries over the limit are left out, yet the parse still counts as a success.
    QCOMPARE(manager->getIdentityList().size(), SchoolDataManager::kMaxRecords);
}

QTEST_MAIN(TestSchoolDataManager)
#include "tst_schooldatamanager.moc"
