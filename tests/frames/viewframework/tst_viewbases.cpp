#include "frames/viewframework/View/IconButton.h"
#include "frames/viewframework/View/LoadingViewBase.h"
#include "frames/viewframework/View/TextLoadingView.h"
#include "frames/viewframework/View/TipWithButtonViewBase.h"
#include "frames/viewframework/View/ViewBase.h"
#include "frames/viewframework/View/WithILoadingWidget.h"

#include "basic/TrId.h"

#include "MessageCapture.h"
#include "WaitingSpinnerWidget.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

class ReadyView : public ViewBase
{
public:
    using ViewBase::ViewBase;
    void makeReady() { m_uiInitializedDeferred.complete(); }
};

class Partial : public ViewPartialBase
{
public:
    void makeReady() { m_uiInitializedDeferred.complete(); }
};

// A widget whose loading view the test hands in, as a derived widget would.
class LoadingHost : public WithILoadingWidget
{
public:
    void setLoadingView(ILoadingView *view) { m_loadingView = view; }
};

class RecordingLoadingView : public ILoadingView
{
public:
    using ILoadingView::ILoadingView;
    void startLoading(const QString &text) override { started << text; }
    void stopLoading() override { ++stopped; }
    QStringList started;
    int stopped = 0;
};

QIcon redIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

} // namespace

class TestViewBases : public QObject
{
    Q_OBJECT

private slots:
    void tryCloseWithoutArgumentDeliversFalse();
    void onCloseLogsAndCloses();
    void unfinishedFutureCancelledBeforeDestroyed();
    void readyFutureStaysCompleted();
    void copiesShareTheFuture();
    void textLoadingViewShowsLoadingText();
    void withLoadingWidgetForwards();
    void loadingViewBaseDrivesSpinner();
    void tipButtonsCrossOverSignals();
    void tipSetters();
    void iconButtonWidth();
    void iconButtonDrawsIconRightOfText();
};

void TestViewBases::tryCloseWithoutArgumentDeliversFalse()
{
    ViewBase view;
    QSignalSpy spy(&view, &ViewBase::signalTryCloseView);
    QVERIFY(QMetaObject::invokeMethod(&view, "signalTryCloseView"));
    emit view.signalTryCloseView(true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

void TestViewBases::onCloseLogsAndCloses()
{
    MessageCapture capture;
    ViewBase view;
    QVERIFY(view.testAttribute(Qt::WA_StyledBackground));
    view.show();
    view.onClose(QVariant(QStringLiteral("cancel")));
    QVERIFY(view.isHidden());
    QCOMPARE(capture.messages(QtInfoMsg).size(), 1);
    QVERIFY(capture.messages(QtInfoMsg).first().contains(QLatin1String("cancel")));
}

void TestViewBases::unfinishedFutureCancelledBeforeDestroyed()
{
    MessageCapture capture;
    auto *view = new ReadyView;
    const QFuture<void> future = view->getUIInitializedFuture();
    bool cancelledWhenDestroyed = false;
    bool loggedWhenDestroyed = false;
    connect(view, &QObject::destroyed, this, [&] {
        cancelledWhenDestroyed = future.isCanceled();
        loggedWhenDestroyed = capture.contains(QtInfoMsg, QStringLiteral("view destroy"));
    });
    delete view;
    QVERIFY(cancelledWhenDestroyed);
    QVERIFY(loggedWhenDestroyed);
    QVERIFY(future.isFinished());
}

void TestViewBases::readyFutureStaysCompleted()
{
    QFuture<void> future;
    {
        ReadyView view;
        view.makeReady();
        future = view.getUIInitializedFuture();
    }
    QVERIFY(future.isFinished());
    QVERIFY(!future.isCanceled());
}

void TestViewBases::copiesShareTheFuture()
{
    QFuture<void> future;
    auto original = std::make_unique<Partial>();
    Partial copy(*original);
    future = original->getUIInitializedFuture();
    original.reset();
    QVERIFY(!future.isFinished()); // the copy still holds it
    copy.makeReady();
    QVERIFY(future.isFinished());
    QVERIFY(!future.isCanceled());
}

void TestViewBases::textLoadingViewShowsLoadingText()
{
    QWidget parent;
    auto *view = new TextLoadingView(&parent);
    parent.show();
    view->hide();
    auto *text = view->findChild<QLabel *>(QStringLiteral("txtLabel"));
    auto *icon = view->findChild<QLabel *>(QStringLiteral("iconLabel"));
    QVERIFY(text);
    QVERIFY(icon);
    QCOMPARE(icon->size(), QSize(20, 20));
    view->startLoading(QStringLiteral("Uploading files"));
    QVERIFY(view->isVisible());
    QCOMPARE(text->text(), trId("ID_Loading"));
    view->stopLoading();
    QVERIFY(view->isHidden());
}

void TestViewBases::withLoadingWidgetForwards()
{
    LoadingHost host;
    host.startLoading(QStringLiteral("none"));
    host.stopLoading();

    auto *loading = new RecordingLoadingView(&host);
    host.setLoadingView(loading);
    host.startLoading(QStringLiteral("Saving"));
    host.stopLoading();
    QCOMPARE(loading->started, QStringList { QStringLiteral("Saving") });
    QCOMPARE(loading->stopped, 1);

    // A loading view destroyed early is forgotten, not called.
    delete loading;
    host.startLoading(QStringLiteral("again"));
    host.stopLoading();
}

void TestViewBases::loadingViewBaseDrivesSpinner()
{
    LoadingViewBase view;
    view.resize(200, 150);
    view.show();
    auto *spinner = view.findChild<WaitingSpinnerWidget *>();
    QVERIFY(spinner);
    QVERIFY(!spinner->isSpinning());
    view.showLoading(QStringLiteral("Loading list"));
    QVERIFY(spinner->isSpinning());
    QCOMPARE(spinner->text(), QStringLiteral("Loading list"));
    view.stopLoading();
    QVERIFY(!spinner->isSpinning());
}

void TestViewBases::tipButtonsCrossOverSignals()
{
    TipWithButtonViewBase view;
    view.resize(300, 200);
    auto *left = view.findChild<QPushButton *>(QStringLiteral("leftBtn"));
    auto *right = view.findChild<QPushButton *>(QStringLiteral("rightBtn"));
    QVERIFY(left);
    QVERIFY(right);
    left->resize(60, 30);
    right->setGeometry(100, 0, 60, 30);
    view.show();
    QSignalSpy leftSignal(&view, &TipWithButtonViewBase::signalLeftBtnClicked);
    QSignalSpy rightSignal(&view, &TipWithButtonViewBase::signalRightBtnClicked);

    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(rightSignal.count(), 1);
    QCOMPARE(leftSignal.count(), 0);

    QTest::mouseClick(right, Qt::LeftButton);
    QCOMPARE(rightSignal.count(), 1);
    QCOMPARE(leftSignal.count(), 1);
}

void TestViewBases::tipSetters()
{
    TipWithButtonViewBase view;
    auto *left = view.findChild<QPushButton *>(QStringLiteral("leftBtn"));
    auto *right = view.findChild<QPushButton *>(QStringLiteral("rightBtn"));
    auto *title = view.findChild<QLabel *>(QStringLiteral("titleLabel"));
    auto *desc = view.findChild<QLabel *>(QStringLiteral("descLabel"));
    QVERIFY(title && desc);
    QVERIFY(desc->wordWrap());
    view.setButtonText(QStringLiteral("Upgrade"), true);
    view.setButtonText(QStringLiteral("Later"), false);
    QCOMPARE(left->text(), QStringLiteral("Upgrade"));
    QCOMPARE(right->text(), QStringLiteral("Later"));
    view.setTitleTxt(QStringLiteral("Title"), 99);
    view.setDescTxt(QStringLiteral("Detail"), 99);
    QCOMPARE(title->text(), QStringLiteral("Title"));
    QCOMPARE(desc->text(), QStringLiteral("Detail"));
    view.show();
    view.setDisplayLeftButton(false);
    QVERIFY(left->isHidden());
    view.setDisplayLeftButton(true);
    QVERIFY(left->isVisible());
}

void TestViewBases::iconButtonWidth()
{
    const QString text = QStringLiteral("More");
    IconButton button(text, redIcon());
    const int advance = button.fontMetrics().horizontalAdvance(text);
    QCOMPARE(button.width(), advance + 12 + 25);
    QCOMPARE(button.minimumWidth(), button.maximumWidth());

    button.setIconSize(QSize(16, 16));
    QCOMPARE(button.width(), advance + 12 + 25);
    button.setButtonText(text);
    QCOMPARE(button.width(), advance + 16 + 25);
    QCOMPARE(button.text(), text);
}

void TestViewBases::iconButtonDrawsIconRightOfText()
{
    const QString text = QStringLiteral("Open");
    IconButton button(text, QIcon());
    button.setIcon(redIcon());
    button.setFixedHeight(30);
    button.show();
    const QImage image = button.grab().toImage();
    const int advance = button.fontMetrics().horizontalAdvance(text);
    const int left = (button.width() + advance) / 2 + 2;
    const int top = (30 - 12) / 2;
    QCOMPARE(image.pixelColor(left + 1, top + 1), QColor(Qt::red));
    QCOMPARE(image.pixelColor(left + 10, top + 10), QColor(Qt::red));
    QVERIFY(image.pixelColor(left - 2, top + 6) != QColor(Qt::red));
    QVERIFY(image.pixelColor(left + 6, top + 13) != QColor(Qt::red));
}

QTEST_MAIN(TestViewBases)
#include "tst_viewbases.moc"
