#include "frames/viewframework/Model/ModelBase.h"
#include "frames/viewframework/Service/ServiceModelBase.h"
#include "frames/viewframework/Service/ThinServiceModelBase.h"

#include "MessageCapture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// A host's service: names itself and completes its data when told.
class NamedService : public ServiceModelBase
{
public:
    explicit NamedService(const QString &name, QObject *parent = nullptr) : ServiceModelBase(parent) { m_name = name; }
    void finishData() { m_dataReadyDeferred.complete(); }
};

} // namespace

class TestViewFrameworkModels : public QObject
{
    Q_OBJECT

private slots:
    void metaTypesRegisteredByFirstModel();
    void modelDestroyLogs();
    void modelOnCloseReturnsInvalid();
    void closeViewClosesWidgetLogsAndSignals();
    void closeViewWithoutWidgetDoesNothing_data();
    void closeViewWithoutWidgetDoesNothing();
    void closeViewSurvivesServiceDeletedByClose();
    void thinServiceModelOnCloseClosesNothing();
    void showViewTogglesWidget();
    void loadingCallbacks();
    void dialogSizeDefaultAndSet();
    void dataReadyFuture();
    void serviceModelDestroysModelPartFirst();
};

void TestViewFrameworkModels::metaTypesRegisteredByFirstModel()
{
    const char *const names[] = { "ModelBase", "QSharedPointer<ModelBase>", "std::shared_ptr<ModelBase>" };
    ModelBase first;
    QList<int> ids;
    for (const char *name : names) {
        const int id = QMetaType::type(name);
        QVERIFY2(id != QMetaType::UnknownType, name);
        ids << id;
    }
    ModelBase second;
    ModelBase copy(first);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QMetaType::type(names[i]), ids.at(i));
    const QVariant holder = QVariant::fromValue(std::make_shared<ModelBase>());
    QCOMPARE(holder.userType(), ids.at(2));
}

void TestViewFrameworkModels::modelDestroyLogs()
{
    MessageCapture capture;
    delete new ModelBase;
    QCOMPARE(capture.messages(QtInfoMsg), QStringList { QStringLiteral("model destroy") });
}

void TestViewFrameworkModels::modelOnCloseReturnsInvalid()
{
    ModelBase model;
    QVERIFY(!model.onClose(QVariant(true)).isValid());
}

void TestViewFrameworkModels::closeViewClosesWidgetLogsAndSignals()
{
    MessageCapture capture;
    NamedService service(QStringLiteral("upload"));
    QWidget view;
    view.show();
    service.setOnlyUseAsParentView(&view);
    QCOMPARE(service.getOnlyUseAsParentView(), &view);
    QSignalSpy closed(&service, &ServiceBase::signalViewClosed);
    bool widgetHiddenWhenSignalled = false;
    connect(&service, &ServiceBase::signalViewClosed, this, [&] { widgetHiddenWhenSignalled = view.isHidden(); });

    QVERIFY(!service.onClose(QVariant(true)).isValid());

    QVERIFY(view.isHidden());
    QCOMPARE(closed.count(), 1);
    QVERIFY(widgetHiddenWhenSignalled);
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("close view upload")));
    // The widget stays known after closing; only its destruction forgets it.
    QCOMPARE(service.getOnlyUseAsParentView(), &view);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestViewFrameworkModels::closeViewWithoutWidgetDoesNothing_data()
{
    QTest::addColumn<bool>("widgetDestroyed");
    QTest::newRow("never set") << false;
    QTest::newRow("destroyed") << true;
}

void TestViewFrameworkModels::closeViewWithoutWidgetDoesNothing()
{
    QFETCH(bool, widgetDestroyed);
    NamedService service(QStringLiteral("upload"));
    if (widgetDestroyed) {
        auto *view = new QWidget;
        service.setOnlyUseAsParentView(view);
        delete view;
        QVERIFY(!service.getOnlyUseAsParentView());
    }
    QSignalSpy closed(&service, &ServiceBase::signalViewClosed);
    MessageCapture capture;
    service.closeView();
    QCOMPARE(closed.count(), 0);
    QVERIFY(capture.entries().isEmpty());
}

void TestViewFrameworkModels::closeViewSurvivesServiceDeletedByClose()
{
    // A host may drop its service as soon as the view closes.
    auto *service = new NamedService(QStringLiteral("x"));
    QPointer<NamedService> guard(service);
    QWidget view;
    view.show();
    service->setOnlyUseAsParentView(&view);
    struct DeleteOnClose : QObject {
        NamedService *service;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Close)
                delete service;
            return false;
        }
    } deleter;
    deleter.service = service;
    view.installEventFilter(&deleter);
    service->closeView();
    QVERIFY(guard.isNull());
    QVERIFY(view.isHidden());
}

void TestViewFrameworkModels::thinServiceModelOnCloseClosesNothing()
{
    ThinServiceModelBase service;
    QWidget view;
    view.show();
    service.setOnlyUseAsParentView(&view);
    QVERIFY(!service.onClose(QVariant(true)).isValid());
    QVERIFY(view.isVisible());
}

void TestViewFrameworkModels::showViewTogglesWidget()
{
    ThinServiceBase service;
    service.showView(true); // no widget: nothing to do
    QWidget view;
    service.setOnlyUseAsParentView(&view);
    service.showView(true);
    QVERIFY(view.isVisible());
    service.showView(false);
    QVERIFY(view.isHidden());
}

void TestViewFrameworkModels::loadingCallbacks()
{
    ServiceBase service;
    service.showLoading(QStringLiteral("ignored"));
    service.stopLoading();

    QStringList shown;
    int stopped = 0;
    service.setShowLoadingFunc([&](const QString &text) { shown << text; });
    service.setStopLoadingFunc([&] { ++stopped; });
    service.showLoading(QStringLiteral("Saving"));
    service.stopLoading();
    QCOMPARE(shown, QStringList { QStringLiteral("Saving") });
    QCOMPARE(stopped, 1);

    service.setShowLoadingFunc({});
    service.setStopLoadingFunc({});
    service.showLoading(QStringLiteral("again"));
    service.stopLoading();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(stopped, 1);
}

void TestViewFrameworkModels::dialogSizeDefaultAndSet()
{
    ServiceBase service;
    QCOMPARE(service.getCustomedNormalDialogSize(), QSize(328, 220));
    service.setCustomedNormalDialogSize(QSize(500, 300));
    QCOMPARE(service.getCustomedNormalDialogSize(), QSize(500, 300));
}

void TestViewFrameworkModels::dataReadyFuture()
{
    NamedService service { QString() };
    const QFuture<void> before = service.getDataReadyFuture();
    QVERIFY(!before.isFinished());
    service.finishData();
    QVERIFY(before.isFinished());
    QVERIFY(!before.isCanceled());
    QVERIFY(service.getDataReadyFuture().isFinished());

    QFuture<void> orphan;
    {
        NamedService gone { QString() };
        orphan = gone.getDataReadyFuture();
    }
    QVERIFY(orphan.isFinished());
    QVERIFY(orphan.isCanceled());
}

void TestViewFrameworkModels::serviceModelDestroysModelPartFirst()
{
    auto *service = new NamedService(QStringLiteral("s"));
    bool loggedBeforeDestroyed = false;
    MessageCapture capture;
    connect(service, &QObject::destroyed, this,
        [&] { loggedBeforeDestroyed = capture.contains(QtInfoMsg, QStringLiteral("model destroy")); });
    delete service;
    QVERIFY(loggedBeforeDestroyed);
}

QTEST_MAIN(TestViewFrameworkModels)
#include "tst_viewframeworkmodels.moc"
