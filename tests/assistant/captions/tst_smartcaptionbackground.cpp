#include "assistant/captions/SmartCaptionSettingsWidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The panels' background picture comes from the host; this run has no resources at all.
class TestSmartCaptionBackground : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureAndFallback();
};

void TestSmartCaptionBackground::initTestCase()
{
    Q_CLEANUP_RESOURCE(KivTestResources);
}

void TestSmartCaptionBackground::pictureAndFallback()
{
    SmartCaptionSettingsWidget settings(1.0);
    QWidget window;
    window.setGeometry(100, 300, 400, 200);
    auto *anchor = new QPushButton(&window);
    anchor->setGeometry(10, 100, 40, 30);
    window.show();
    QSignalSpy shown(&settings, &SmartCaptionSettingsWidget::panelWindowShown);
    settings.showRelativeTo(anchor, &window);
    QCOMPARE(shown.count(), 1);
    QWidget *panel = shown.at(0).at(0).value<QWidget *>();
    const QImage image = panel->grab().toImage();
    // A dark rounded body, transparent beyond the rounded corner.
    QCOMPARE(image.pixelColor(panel->width() / 2, panel->height() / 2), QColor(QStringLiteral("#282828")));
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
}

QTEST_MAIN(TestSmartCaptionBackground)
#include "tst_smartcaptionbackground.moc"
