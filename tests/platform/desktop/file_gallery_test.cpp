#include "desktop_test.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTimer>
#include <libheif/heif.h>

namespace {

/// Red on the left and blue on the right.
QImage photo()
{
    QImage picture(400, 200, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(0, 0, 200, 200, Qt::red);
    return picture;
}

QByteArray encoded(const char* format)
{
    QBuffer buffer;
    EXPECT_TRUE(photo().save(&buffer, format)) << format;
    return buffer.data();
}

/// A JPEG whose EXIF block asks for a quarter turn clockwise and, like a thumbnail, holds an end marker.
QByteArray sidewaysJpeg()
{
    const QByteArray exif = QByteArray::fromHex("ffe1 0024 457869660000 4d4d002a00000008"
                                                "0001 0112 0003 00000001 00060000 00000000 ffd9");
    return encoded("jpeg").insert(2, exif);
}

QByteArray heic(heif_orientation orientation = heif_orientation_normal)
{
    const QImage source = photo();
    heif_image* image = nullptr;
    heif_image_create(source.width(), source.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, source.width(), source.height(), 8);
    int stride = 0;
    uchar* pixels = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int row = 0; row < source.height(); ++row)
        std::copy_n(source.scanLine(row), 3 * source.width(), pixels + row * stride);

    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = orientation;
    heif_context_encode_image(context, image, encoder, options, nullptr);
    const QTemporaryDir folder;
    heif_context_write_to_file(context, qPrintable(folder.filePath("photo")));

    heif_encoding_options_free(options);
    heif_encoder_release(encoder);
    heif_context_free(context);
    heif_image_release(image);
    return readFile(folder.filePath("photo"));
}

QByteArray overwritten(QByteArray bytes, const QByteArray& landmark, int offset, const char* hex)
{
    const QByteArray claim = QByteArray::fromHex(hex);
    return bytes.replace(bytes.indexOf(landmark) + offset, claim.size(), claim);
}

} // namespace

class GalleryTest : public DesktopTest {
protected:
    QImage load(const QByteArray& bytes, int longestSide)
    {
        const QString path = scratch.filePath("photo.jpg");
        writeFile(path, bytes);
        Answer<QImage> answer;
        return answer.await(device().gallery.load(path, longestSide, answer.callback()));
    }
};

TEST_F(GalleryTest, LoadsEveryTypeUprightAndNoLargerThanAsked)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"jpeg", encoded("jpeg"), {400, 200}}, {"sideways jpeg", sidewaysJpeg(), {200, 400}},
        {"png", encoded("png"), {400, 200}},   {"webp", encoded("webp"), {400, 200}},
        {"heic", heic(), {400, 200}},          {"sideways heic", heic(heif_orientation_rotate_90_cw), {200, 400}},
    };
    for (const auto& [name, bytes, size] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(load(bytes, 4096).size(), size);
        const QImage small = load(bytes, 100);
        ASSERT_EQ(small.size(), size / 4);
        EXPECT_GT(small.pixelColor(5, 5).red(), 200);
        EXPECT_GT(small.pixelColor(small.width() - 5, small.height() - 5).blue(), 200);
    }
}

TEST_F(GalleryTest, RefusesWhatIsDamagedAbsurdOrNoPicture)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"text", "not a picture"},
        {"another type", encoded("bmp")},
        {"short jpeg", sidewaysJpeg().chopped(300)},
        {"short png", encoded("png").chopped(100)},
        {"short webp", encoded("webp").chopped(100)},
        {"short heic", heic().chopped(50)},
        {"enormous jpeg", overwritten(encoded("jpeg"), "\xFF\xC0", 5, "4000 4000")},
        {"enormous heic", overwritten(heic(), "ispe", 8, "00004000 00004000")},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_TRUE(load(bytes, 100).isNull()) << name;
    warnings.clear();
}

TEST_F(GalleryTest, ATwelveMegapixelPhotoLoadsWhileTheAppGoesOn)
{
    // Noise, so that the decoder has real work to do.
    QImage noise(4000, 3000, QImage::Format_RGB888);
    QRandomGenerator random(12);
    for (int row = 0; row < noise.height(); ++row)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(row)), noise.bytesPerLine() / 4);
    QBuffer bytes;
    ASSERT_TRUE(noise.save(&bytes, "jpeg", 90));

    QElapsedTimer elapsed;
    qint64 lastFrame = 0;
    qint64 longestGap = 0;
    QTimer frames;
    frames.setInterval(4);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, elapsed.elapsed() - std::exchange(lastFrame, elapsed.elapsed()));
    });
    elapsed.start();
    frames.start();
    EXPECT_EQ(load(bytes.data(), 4096).size(), QSize(4000, 3000));
    const qint64 loading = elapsed.elapsed();
    EXPECT_LT(2 * longestGap, loading) << "the main thread stood still for " << longestGap << " of " << loading
                                       << " ms";
}

TEST_F(GalleryTest, ThePickerDeliversAFileOrIsCancelled)
{
    QQmlApplicationEngine engine;
    // The picker is made of the app's kit, as the app's own engine finds it.
    engine.addImportPath("qrc:/qt/qml");
    engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QDir::home().mkdir("Pictures");
    const QString path = QDir::home().filePath("Pictures/my pan #1.JPG");
    writeFile(path, encoded("jpeg"));
    device::Gallery& gallery = device().gallery;

    const auto pickWith = [&](Qt::Key key) {
        std::optional<QString> picked;
        const Hold hold = gallery.pick([&](const QString& given) { picked = given; });
        EXPECT_TRUE(gallery.busy());
        // The folder is listed in the background.
        EXPECT_TRUE(eventually([&] {
            settle();
            QTest::keyClick(window, key);
            return picked.has_value();
        }));
        return picked;
    };
    EXPECT_EQ(pickWith(Qt::Key_Escape), QString());
    EXPECT_EQ(pickWith(Qt::Key_Return), path);

    Answer<QString> abandoned;
    gallery.pick(abandoned.callback()).release();
    settle();
    EXPECT_FALSE(gallery.busy());
    EXPECT_FALSE(abandoned.given());
}
