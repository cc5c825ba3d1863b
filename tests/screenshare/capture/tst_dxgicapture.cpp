/*
 * Runs DXGICapture against a scripted DesktopDuplication instead of a real output, so that call
 * order, pixels and failures can be checked exactly. The fake writes the steps of a frame into a
 * string list owned by the test, and the tests compare that list, the returned picture and the log
 * messages with what they expect. The capture takes over the duplication, while the list is only
 * pointed to and has to outlive the capture. One picture of 8 x 4 pixels with known values stands
 * behind all the tests.
 */
#include "screenshare/capture/DXGICapture.h"

#include "MessageCapture.h"

#include <QtTest>

namespace {

// Records the calls Get makes; the step named by failAt fails.
class RecordingDuplication : public DesktopDuplication
{
public:
    // An empty failAt fails nothing. Other values are the step names recorded below, such as
    // "map", plus "timeout" and "acquire" for the two ways acquiring can fail.
    RecordingDuplication(QStringList *calls, QString failAt) : m_calls(calls), m_failAt(std::move(failAt))
    {
        for (int y = 0; y < 4; ++y) {
            // A pixel tells its own place: x = 6, y = 2 gives 0x00200006. The top byte stays zero,
            // so an opaque pixel in a result got its alpha from the capture.
            for (int x = 0; x < 8; ++x)
                m_pixels[y * 8 + x] = quint32(0x00100000 * y + x);
        }
    }

    // The next frames show every pixel raised by the amount.
    void raise(quint32 amount)
    {
        for (quint32 &pixel : m_pixels)
            pixel += amount;
    }

    // Not recorded, so the expected call lists do not depend on how often the size is asked for.
    QSize size() const override { return QSize(8, 4); }
    long acquireNextFrame(unsigned timeoutMs) override
    {
        // The timeout is part of the entry: "acquire 0" in the expected lists also proves that Get
        // does not wait for a frame.
        record(QStringLiteral("acquire %1").arg(timeoutMs));
        if (m_failAt == QLatin1String("timeout"))
            return kWaitTimeout;
        return m_failAt == QLatin1String("acquire") ? kFailed : kOk;
    }
    bool desktopResource() override { return step(QStringLiteral("resource")); }
    bool queryTexture() override { return step(QStringLiteral("texture")); }
    void copyToGdiTexture() override { record(QStringLiteral("copy gdi")); }
    bool querySurface() override { return step(QStringLiteral("surface")); }
    void copyToStaging() override { record(QStringLiteral("copy staging")); }
    long map(Mapped *mapped) override
    {
        if (!step(QStringLiteral("map")))
            return kFailed;
        // Points straight at m_pixels without a copy, so a later raise() shows through this
        // pointer. The pitch of 32 is 8 pixels of 4 bytes, with no padding at the row ends.
        mapped->data = reinterpret_cast<const uchar *>(m_pixels);
        mapped->rowPitch = 32;
        return kOk;
    }
    void unmap() override { record(QStringLiteral("unmap")); }
    long releaseFrame() override
    {
        record(QStringLiteral("release"));
        return kOk;
    }

private:
    void record(const QString &call) { m_calls->append(call); }
    bool step(const QString &name)
    {
        // Recorded before the result is decided, so a failing step still appears in the list as
        // the last one before the release.
        record(name);
        return m_failAt != name;
    }

    QStringList *m_calls;
    QString m_failAt;
    quint32 m_pixels[32];
};

} // namespace

class TestDXGICapture : public QObject
{
    Q_OBJECT
private slots:
    void everyAcquiredFrameIsReleased_data();
    void everyAcquiredFrameIsReleased();
    void pictureIsTheRectangleOpaque();
    void pictureHandedOutKeepsItsPixels();
};

void TestDXGICapture::everyAcquiredFrameIsReleased_data()
{
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("got");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("calls");
    const QString acquire = QStringLiteral("acquire 0");
    // A failed acquire holds no frame, so neither this row nor the next expects a release. In the
    // rows after them the acquire succeeds and "release" closes the list.
    QTest::newRow("no new frame") << "timeout" << QRect(0, 0, 4, 2) << false
                                  << "DXGI capture AcquireNextFrame failed 887a0027" << QStringList { acquire };
    QTest::newRow("acquire fails") << "acquire" << QRect(0, 0, 4, 2) << false
                                   << "DXGI capture AcquireNextFrame failed 80004005" << QStringList { acquire };
    QTest::newRow("no resource") << "resource" << QRect(0, 0, 4, 2) << false
                                 << "DXGI get image lDesktopResource empty. "
                                 << QStringList { acquire, "resource", "release" };
    QTest::newRow("no texture") << "texture" << QRect(0, 0, 4, 2) << false << "DXGI get image interface empty. 80004005"
                                << QStringList { acquire, "resource", "texture", "release" };
    QTest::newRow("no surface") << "surface" << QRect(0, 0, 4, 2) << false << "DXGI copy image into gdi texture failed."
                                << QStringList { acquire, "resource", "texture", "copy gdi", "surface", "release" };
    // A map that failed is not followed by "unmap", but the frame is still released.
    QTest::newRow("map fails") << "map" << QRect(0, 0, 4, 2) << false << "DXGI capture Map failed 80004005"
                               << QStringList { acquire, "resource", "texture", "copy gdi", "surface", "copy staging",
                                      "map", "release" };
    // The output's columns are 0 to 7, so a rectangle starting at 8 shares nothing with it. Get
    // reports false, yet the frame runs through all the steps, including unmap and release. The
    // empty log text means that no message is looked for.
    QTest::newRow("rectangle outside") << QString() << QRect(8, 0, 4, 2) << false << QString()
                                       << QStringList { acquire, "resource", "texture", "copy gdi", "surface",
                                              "copy staging", "map", "unmap", "release" };
    QTest::newRow("frame") << QString() << QRect(0, 0, 4, 2) << true << QString()
                           << QStringList { acquire, "resource", "texture", "copy gdi", "surface", "copy staging",
                                  "map", "unmap", "release" };
}

void TestDXGICapture::everyAcquiredFrameIsReleased()
{
    QFETCH(QString, failAt);
    QFETCH(QRect, rect);
    QFETCH(bool, got);
    QFETCH(QString, log);
    QFETCH(QStringList, calls);
    QStringList recorded;
    DXGICaptureParams params;
    params.drawCursor = false;
    params.rect = rect;
    DXGICapture capture(params, std::make_unique<RecordingDuplication>(&recorded, failAt));
    MessageCapture messages;
    QCOMPARE(capture.Get(), got);
    // Compares the whole list, so a step left out, repeated or moved fails as well as a missing
    // release.
    QCOMPARE(recorded, calls);
    if (!log.isEmpty())
        QVERIFY2(messages.contains(QtInfoMsg, log), qPrintable(messages.messages(QtInfoMsg).join('\n')));
    KIV_VERIFY_NO_PROBLEMS(messages);
}

void TestDXGICapture::pictureIsTheRectangleOpaque()
{
    QStringList recorded;
    DXGICaptureParams params;
    params.drawCursor = false;
    params.rect = QRect(6, 2, 4, 2); // past the right edge
    DXGICapture capture(params, std::make_unique<RecordingDuplication>(&recorded, QString()));
    // Starts with another size on purpose: the 4 x 2 result below shows that GetImage replaced the
    // picture it was given.
    QImage picture(QSize(1, 1), QImage::Format_RGB32);
    QVERIFY(capture.GetImage(picture));
    QCOMPARE(picture.size(), QSize(4, 2));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    // Picture (0, 0) is output (6, 2), hence 0x200006 with opaque alpha. Picture column 2 would be
    // output column 8, which does not exist, and comes out as opaque black.
    QCOMPARE(picture.pixel(0, 0), 0xff200006u);
    QCOMPARE(picture.pixel(1, 1), 0xff300007u);
    QCOMPARE(picture.pixel(2, 0), 0xff000000u);

    MessageCapture messages;
    params.rect = QRect(0, 0, 0, 0);
    capture.setCaptureRect(params.rect);
    QVERIFY(capture.GetImage(picture));
    QVERIFY(picture.isNull()); // the whole output copied, but no picture of a null rectangle
    KIV_VERIFY_NO_PROBLEMS(messages);
}

void TestDXGICapture::pictureHandedOutKeepsItsPixels()
{
    QStringList recorded;
    DXGICaptureParams params;
    params.drawCursor = false;
    params.rect = QRect(1, 1, 4, 2); // inside the output
    auto duplication = std::make_unique<RecordingDuplication>(&recorded, QString());
    // The pointer is taken before the move empties duplication. It stays usable as long as capture
    // lives.
    RecordingDuplication *source = duplication.get();
    DXGICapture capture(params, std::move(duplication));
    QImage first;
    QVERIFY(capture.GetImage(first));
    QCOMPARE(first.size(), QSize(4, 2));
    QCOMPARE(first.format(), QImage::Format_RGB32);
    QCOMPARE(first.pixel(0, 0), 0xff100001u);
    QCOMPARE(first.pixel(3, 1), 0xff200004u);

    // The capture keeps one picture for its frames: one still held is not written over.
    source->raise(0x0a);
    QImage second;
    QVERIFY(capture.GetImage(second));
    // Output (1, 1) held 0x00100001; raised by 0x0a it is 0x0010000b.
    QCOMPARE(second.pixel(0, 0), 0xff10000bu);
    QCOMPARE(first.pixel(0, 0), 0xff100001u);
    // Gives up one picture while second is still held, so the third grab must leave second alone.
    // Output (4, 2) has then been raised twice: 0x200004 + 0x14 = 0x200018.
    first = QImage();
    source->raise(0x0a);
    QVERIFY(capture.GetImage(first));
    QCOMPARE(first.pixel(3, 1), 0xff200018u);
    QCOMPARE(second.pixel(0, 0), 0xff10000bu);
}

// QImage needs no GUI application, so this test runs without a display.
QTEST_GUILESS_MAIN(TestDXGICapture)
#include "tst_dxgicapture.moc"
