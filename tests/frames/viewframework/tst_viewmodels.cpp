#include "frames/viewframework/Service/ServiceModelBase.h"
#include "frames/viewframework/Service/ThinServiceModelBase.h"
#include "frames/viewframework/View/LoadingViewBase.h"
#include "frames/viewframework/View/TipUpgradeWithButtonsView.h"
#include "frames/viewframework/ViewModel/LoadingViewModelBase.h"
#include "frames/viewframework/ViewModel/ViewServiceModelBase.h"

#include "frames/KivCustomNormalDialog.h"
#include "frames/TitleBarView.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"
#include "WaitingSpinnerWidget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A view that the test declares ready.
class TestView : public LoadingViewBase
{
public:
    using LoadingViewBase::LoadingViewBase;
    void makeReady() { m_uiInitializedDeferred.complete(); }
};

class TestService : public ServiceModelBase
{
public:
    explicit TestService(const QString &name = QStringLiteral("test")) { m_name = name; }
};

// Counts how often a widget was shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

QToolButton *closeButtonOf(QWidget *dialog)
{
    const auto buttons = dialog->findChildren<QToolButton *>();
    return buttons.isEmpty() ? nullptr : buttons.first();
}

QPoint centredOn(QWidget *parent, QWidget *dialog)
{
    return parent->mapToGlobal(parent->rect().center()) - dialog->rect().center();
}

// Runs the event loop until the pointer turns null, deferred deletes included.
bool waitGone(const QPointer<QWidget> &widget)
{
    return KivTest::waitUntil([&widget] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return widget.isNull();
    });
}

} // namespace

class TestViewModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void shownOnlyAfterEventLoop_data();
    void shownOnlyAfterEventLoop();
    void normalSize_data();
    void normalSize();
    void normalDialogHoldsViewAndTitle();
    void titleBarDialog();
    void centredOnParent();
    void withoutParentNotMoved();
    void modalRunsExecAfterReturning();
    void serviceCloseRoute_data();
    void serviceCloseRoute();
    void plainViewModelOnlyAsks();
    void viewDeletedBeforeReadyLeavesNoDialog();
    void viewModelDeletedBeforeReadyKeepsDialogHidden();
    void goneDuringModalExec_data();
    void goneDuringModalExec();
    void showWithoutViewGivesNothing();
    void parentDeletedWhileWaiting();
    void loadingCallbacksReachView();
    void serviceViewModelReportsBaseClass();
    void upgradeTipShownWithoutWaiting();

private:
    std::unique_ptr<QWidget> m_parent;
};

void TestViewModels::init()
{
    m_parent = std::make_unique<QWidget>();
    m_parent->setGeometry(100, 120, 800, 600);
    m_parent->show();
}

void TestViewModels::shownOnlyAfterEventLoop_data()
{
    QTest::addColumn<bool>("readyBeforeShow");
    QTest::newRow("ready before") << true;
    QTest::newRow("ready after") << false;
}

void TestViewModels::shownOnlyAfterEventLoop()
{
    QFETCH(bool, readyBeforeShow);
    auto *view = new TestView;
    ModelBase model;
    ViewModelBase viewModel(view, &model);
    if (readyBeforeShow)
        view->makeReady();
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, m_parent.get(), QStringLiteral("Notice"));
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    if (!readyBeforeShow) {
        QTest::qWait(20);
        QVERIFY(!dialog->isVisible());
        view->makeReady();
        QVERIFY(!dialog->isVisible());
    }
    QTRY_VERIFY(dialog->isVisible());
    delete dialog;
}

void TestViewModels::normalSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::newRow("plain model") << 0 << QSize(390, 208);
    QTest::newRow("thin service") << 1 << QSize(390, 208);
    QTest::newRow("service default") << 2 << QSize(328, 220);
    QTest::newRow("service 500x300") << 3 << QSize(500, 300);
}

void TestViewModels::normalSize()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    ModelBase plain;
    ThinServiceModelBase thin;
    TestService service;
    if (kind == 3)
        service.setCustomedNormalDialogSize(QSize(500, 300));
    ModelBase *const models[] = { &plain, &thin, &service, &service };
    auto *view = new TestView;
    ViewModelBase viewModel(view, models[kind]);
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, m_parent.get(), QString());
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    QCOMPARE(service.getOnlyUseAsParentView() == dialog, kind >= 2);
    delete dialog;
}

void TestViewModels::normalDialogHoldsViewAndTitle()
{
    auto *view = new TestView;
    ModelBase model;
    ViewModelBase viewModel(view, &model);
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, m_parent.get(), QStringLiteral("Recordings"));
    QVERIFY(qobject_cast<KivCustomNormalDialog *>(dialog));
    QCOMPARE(dialog->parentWidget(), m_parent.get());
    QCOMPARE(view->parentWidget(), dialog.data());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // The left-aligned 22-pixel title of TitleType3.
    QLabel *title = nullptr;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Recordings"))
            title = label;
    }
    QVERIFY(title);
    QCOMPARE(title->maximumHeight(), 22);
    QVERIFY(title->alignment() & Qt::AlignLeft);
    QCOMPARE(viewModel.getView(), view);
    delete dialog;
    QVERIFY(!viewModel.getView());
}

void TestViewModels::titleBarDialog()
{
    auto *view = new TestView;
    TestService service;
    ViewServiceModelBase viewModel(view, &service);
    auto *bar = new TitleBarView;
    bar->setTitleText(QStringLiteral("Shared files"));
    QPointer<QWidget> dialog = viewModel.showInNormalDialogWithTitleBarAsync(bar, false, m_parent.get());
    QVERIFY(dialog->isAncestorOf(bar));
    QCOMPARE(dialog->minimumSize(), QSize(328, 220));
    view->makeReady();
    QTRY_VERIFY(dialog->isVisible());

    // The bar's close button takes the same close route.
    QSignalSpy closed(&service, &ServiceBase::signalViewClosed);
    auto *barClose = bar->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QVERIFY(barClose);
    QTest::mouseClick(barClose, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(waitGone(dialog));
}

void TestViewModels::centredOnParent()
{
    auto *view = new TestView;
    ModelBase model;
    ViewModelBase viewModel(view, &model);
    view->makeReady();
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, m_parent.get(), QString());
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->pos(), centredOn(m_parent.get(), dialog));
    delete dialog;
}

void TestViewModels::withoutParentNotMoved()
{
    auto *view = new TestView;
    ModelBase model;
    ViewModelBase viewModel(view, &model);
    view->makeReady();
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, nullptr, QString());
    QVERIFY(dialog->isWindow());
    dialog->move(37, 41);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->pos(), QPoint(37, 41));
    delete dialog;
}

void TestViewModels::modalRunsExecAfterReturning()
{
    auto *view = new TestView;
    TestService service;
    ViewServiceModelBase viewModel(view, &service);
    view->makeReady();
    bool sawModalLoop = false;
    QPoint posInLoop;
    QPointer<QWidget> dialog;
    dialog = viewModel.showInNormalDialogAsync(true, m_parent.get(), QStringLiteral("Modal"));
    QVERIFY(!dialog->isVisible());
    // Runs inside the dialog's own event loop, once it is up.
    QObject scope;
    KivTest::whenModal<QWidget>(&scope, [&](QWidget *) {
        sawModalLoop = dialog->isVisible() && dialog->isModal() && QApplication::activeModalWidget() == dialog;
        posInLoop = dialog->pos();
        emit viewModel.getView()->signalTryCloseView(false);
    });
    const QPoint expected = centredOn(m_parent.get(), dialog);
    QVERIFY(waitGone(dialog));
    QVERIFY(sawModalLoop);
    QCOMPARE(posInLoop, expected);
    QVERIFY(!viewModel.getView());
}

void TestViewModels::serviceCloseRoute_data()
{
    QTest::addColumn<bool>("fromCloseButton");
    QTest::newRow("close button") << true;
    QTest::newRow("view's own request") << false;
}

void TestViewModels::serviceCloseRoute()
{
    QFETCH(bool, fromCloseButton);
    auto *view = new TestView;
    TestService service(QStringLiteral("saveToCloud"));
    ViewServiceModelBase viewModel(view, &service);
    view->makeReady();
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, m_parent.get(), QString());
    QTRY_VERIFY(dialog->isVisible());
    QPointer<QWidget> viewGuard(view);
    QSignalSpy closed(&service, &ServiceBase::signalViewClosed);
    QSignalSpy asked(view, &ViewBase::signalTryCloseView);
    MessageCapture capture;
    if (fromCloseButton)
        QTest::mouseClick(closeButtonOf(dialog), Qt::LeftButton);
    else
        emit view->signalTryCloseView();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toBool(), fromCloseButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("close view saveToCloud")));
    QVERIFY(waitGone(dialog));
    QVERIFY(viewGuard.isNull());
    QVERIFY(!viewModel.getView());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(capture.messages(QtInfoMsg).count(QStringLiteral("close view saveToCloud")), 1);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestViewModels::plainViewModelOnlyAsks()
{
    auto *view = new TestView;
    TestService service;
    ViewModelBase viewModel(view, &service);
    view->makeReady();
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, m_parent.get(), QString());
    QTRY_VERIFY(dialog->isVisible());
    QSignalSpy asked(view, &ViewBase::signalTryCloseView);
    QSignalSpy closed(&service, &ServiceBase::signalViewClosed);
    MessageCapture capture;
    QTest::mouseClick(closeButtonOf(dialog), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toBool(), true);
    QTest::qWait(20);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(closed.count(), 0);
    QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("close view")));
    delete dialog;
}

void TestViewModels::viewDeletedBeforeReadyLeavesNoDialog()
{
    auto *view = new TestView;
    TestService service;
    ViewServiceModelBase viewModel(view, &service);
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, m_parent.get(), QString());
    ShowCounter shows(dialog);
    delete view;
    QVERIFY(waitGone(dialog));
    QCOMPARE(shows.shows, 0);
    QVERIFY(m_parent->findChildren<KivCustomNormalDialog *>().isEmpty());
}

void TestViewModels::viewModelDeletedBeforeReadyKeepsDialogHidden()
{
    auto *view = new TestView;
    ModelBase model;
    auto viewModel = std::make_unique<ViewModelBase>(view, &model);
    QPointer<QWidget> dialog = viewModel->showInNormalDialogAsync(false, m_parent.get(), QString());
    MessageCapture capture;
    viewModel.reset();
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("view model destroy")));
    view->makeReady();
    QTest::qWait(30);
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    m_parent.reset();
    QVERIFY(dialog.isNull());
}

void TestViewModels::goneDuringModalExec_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("view") << "view";
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("parent") << "parent";
    QTest::newRow("view model") << "viewModel";
}

void TestViewModels::goneDuringModalExec()
{
    QFETCH(QString, what);
    auto *view = new TestView;
    TestService service;
    auto *viewModel = new ViewServiceModelBase(view, &service);
    QPointer<QObject> viewModelGuard(viewModel);
    view->makeReady();
    QPointer<QWidget> dialog = viewModel->showInNormalDialogAsync(true, m_parent.get(), QString());
    QPointer<TestView> viewGuard(view);
    bool inLoop = false;
    QObject scope;
    KivTest::whenModal<QWidget>(&scope, [&](QWidget *) {
        inLoop = dialog && QApplication::activeModalWidget() == dialog;
        if (what == QLatin1String("view"))
            delete viewGuard.data();
        else if (what == QLatin1String("dialog"))
            delete dialog.data();
        else if (what == QLatin1String("parent"))
            m_parent.reset();
        else {
            // The dialog stays; the service still closes it after the view model has gone.
            delete viewModelGuard.data();
            emit viewGuard->signalTryCloseView(false);
        }
    });
    MessageCapture capture;
    QVERIFY(waitGone(dialog));
    QVERIFY(inLoop);
    QVERIFY(viewGuard.isNull());
    if (what == QLatin1String("viewModel")) {
        QVERIFY(viewModelGuard.isNull());
        return;
    }
    // Once the dialog has gone, the service no longer closes anything.
    QSignalSpy closed(&service, &ServiceBase::signalViewClosed);
    service.closeView();
    QCOMPARE(closed.count(), 0);
    delete viewModel;
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestViewModels::showWithoutViewGivesNothing()
{
    auto *view = new TestView;
    ModelBase model;
    ViewModelBase viewModel(view, &model);
    delete view;
    QVERIFY(viewModel.showInNormalDialogAsync(false, m_parent.get(), QString()).isNull());
    QVERIFY(viewModel.showInCustomNormalDialogAsync(false, 300, 200, m_parent.get(), nullptr, false).isNull());
    QVERIFY(m_parent->findChildren<QDialog *>().isEmpty());
}

void TestViewModels::parentDeletedWhileWaiting()
{
    auto *view = new TestView;
    TestService service;
    ViewServiceModelBase viewModel(view, &service);
    QPointer<QWidget> dialog = viewModel.showInNormalDialogAsync(false, m_parent.get(), QString());
    MessageCapture capture;
    m_parent.reset();
    QVERIFY(dialog.isNull());
    QVERIFY(!viewModel.getView());
    QTest::qWait(20);
    QVERIFY(!service.getOnlyUseAsParentView());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestViewModels::loadingCallbacksReachView()
{
    auto *view = new TestView;
    TestService service;
    LoadingViewModelBase viewModel(view, &service);
    auto *spinner = view->findChild<WaitingSpinnerWidget *>();
    QVERIFY(spinner);
    service.showLoading(QStringLiteral("Fetching folders"));
    QVERIFY(spinner->isSpinning());
    QCOMPARE(spinner->text(), QStringLiteral("Fetching folders"));
    service.stopLoading();
    QVERIFY(!spinner->isSpinning());
    delete view;
    service.showLoading(QStringLiteral("after"));
    service.stopLoading();
}

void TestViewModels::serviceViewModelReportsBaseClass()
{
    auto *view = new TestView;
    TestService service;
    ViewServiceModelBase serviceViewModel(view, &service);
    LoadingViewModelBase loadingViewModel(view, &service);
    QCOMPARE(serviceViewModel.metaObject()->className(), "ViewModelBase");
    QCOMPARE(loadingViewModel.metaObject()->className(), "LoadingViewModelBase");
    QCOMPARE(serviceViewModel.getModel(), static_cast<ModelBase *>(&service));
    delete view;
}

void TestViewModels::upgradeTipShownWithoutWaiting()
{
    auto *view = new TipUpgradeWithButtonsView;
    ModelBase model;
    ViewModelBase viewModel(view, &model);
    QPointer<QWidget> dialog = viewModel.showInCustomNormalDialogAsync(
        false, KivCustomNormalDialog::TitleType4, 392, 608, QString(), m_parent.get());
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY(dialog->isVisible());
    delete dialog;
}

QTEST_MAIN(TestViewModels)
#include "tst_viewmodels.moc"
