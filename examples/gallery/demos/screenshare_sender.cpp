// A live widget shared through the in-process classroom, with the sender's traffic.
#include "GalleryRegistry.h"

#include "LoopbackClassroom.h"
#include "screenshare/capture/ScreenShareCapture.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A ball that crosses a gradient, so that a few tiles change on every frame.
class MovingScene : public QWidget
{
public:
    // The size is fixed here, so rect() is already right when the capture parameters are filled
    // in, before the widget has been shown.
    explicit MovingScene(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(384, 256);
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            // The step stays within 0 to 359 and is read as degrees by paintEvent(). At 40 ms a
            // step, one round takes 14.4 s.
            m_step = (m_step + 1) % 360;
            update();
        });
        timer->start(40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(30, 60, 120));
        g.setColorAt(1, QColor(20, 140, 130));
        p.fillRect(rect(), g);
        p.setPen(QColor(255, 255, 255, 60));
        // The lines lie at multiples of 64, on the borders of the 64 by 64 tiles the capture is
        // set to. The 384 by 256 scene is thus exactly 6 by 4 tiles.
        for (int x = 0; x < width(); x += 64)
            p.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += 64)
            p.drawLine(0, y, width(), y);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 190, 40));
        // Doubling the angle for y makes the path a figure of eight. At step 45 the centre is near
        // (291, 208); at step 90 it is back in the middle at (192, 128). Counting the radius of
        // 22, the ball stays inside the scene.
        const double t = m_step * 3.14159265 / 180.0;
        p.drawEllipse(QPointF(width() / 2 + 140 * std::cos(t), height() / 2 + 80 * std::sin(2 * t)), 22, 22);
    }

private:
    int m_step = 0;
};

QWidget *buildSenderDemo(QWidget *stage)
{
    // Its own window of a fixed size: size hints of a shown window make the
    // offscreen platform warn.
    auto *demo = new QWidget(stage, Qt::Window);
    demo->setWindowTitle(QStringLiteral("ScreenShareCapture"));
    auto *classroom = new LoopbackClassroom(4242, 7, demo);
    classroom->setRecording(false);
    classroom->setLoss(LoopbackClassroom::Path::Ack, 0.2); // some pieces travel twice
    // The classroom is made current and told the joining user before the capture is built further
    // down. That id must equal params.uid.
    classroom->makeCurrent();
    classroom->setJoiningUser(1001);

    auto *layout = new QVBoxLayout(demo);
    auto *scene = new MovingScene(demo);
    layout->addWidget(scene, 0, Qt::AlignHCenter);
    auto *counters = new QGridLayout;
    const QStringList names{QStringLiteral("pieces sent"), QStringLiteral("pieces acknowledged"),
                            QStringLiteral("acknowledgements lost")};
    // Runs parallel to names: the poll lambda writes by index, so a new or moved row has to be
    // changed there as well.
    QList<QLabel *> values;
    for (int i = 0; i < names.size(); ++i) {
        counters->addWidget(new QLabel(names[i], demo), i, 0);
        values << new QLabel(QStringLiteral("0"), demo);
        values.back()->setMinimumWidth(96);
        counters->addWidget(values.back(), i, 1);
    }
    layout->addLayout(counters);

    ScreenShareCaptureParams params;
    // The rectangle is in the scene's own coordinates and starts at (0, 0), as the target is the
    // widget itself.
    params.captureRect = scene->rect();
    params.tileSize = QSize(64, 64);
    params.cid = classroom->channelId();
    params.uid = 1001;
    params.target.mode = 2;
    params.target.widget = scene;
    params.fileFormat = QStringLiteral("JPG");
    params.quality = 80;
    params.maxImageSize = QSize(1920, 1080);
    // Taken after the scene and the counters are in the layout, since the hint covers only what
    // has been added by then.
    demo->setFixedSize(demo->sizeHint());
    auto *sender = new ScreenShareCapture(params, demo);
    sender->start();

    auto *poll = new QTimer(demo);
    // The label pointers are captured by value, so the lambda does not depend on the local list,
    // which is gone when the function returns.
    QObject::connect(poll, &QTimer::timeout, demo, [classroom, values] {
        const LoopbackClassroom::Stats s = classroom->stats();
        values[0]->setText(QString::number(s.piecesUploaded));
        // Acknowledgements that got through: with 50 sent and 10 lost, the rows show 40 and 10.
        values[1]->setText(QString::number(s.acksSent - s.lost));
        values[2]->setText(QString::number(s.lost));
    });
    poll->start(100);
    return demo;
}

} // namespace

KIV_GALLERY_DEMO("screenshare", "ScreenShareCapture", buildSenderDemo);
