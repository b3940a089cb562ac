#include "platform/desktop/picture_file.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <QLibrary>
#include <QtEndian>
#include <libheif/heif.h>

#include <memory>

namespace desktop {
namespace {

constexpr qint64 largestFile = 64 << 20;
constexpr qint64 mostPixels = 65'000'000;
constexpr int longestBelievableSide = 20'000;

bool isBelievable(QSize size)
{
    return !size.isEmpty() && std::max(size.width(), size.height()) <= longestBelievableSide
        && qint64(size.width()) * size.height() <= mostPixels;
}

QSize fitted(QSize size, int longestSide)
{
    const QSize bound = size.boundedTo({longestSide, longestSide});
    return size.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// Qt fills the missing part of a truncated JPEG with grey and calls it a success. The end marker is looked for
/// behind the headers, because the thumbnail among them has one of its own.
bool isWholeJpeg(const QByteArray& bytes)
{
    constexpr char marker = '\xFF';
    constexpr char startOfScan = '\xDA';
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != marker || bytes[at + 1] == marker)
            ++at;
        else if (bytes[at + 1] == startOfScan)
            return bytes.indexOf("\xFF\xD9", at) >= 0;
        else
            at += 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2);
    }
    return false;
}

/// The format is named here, so that none of Qt's many other decoders ever sees the file.
QImage readWithQt(QByteArray bytes, const char* format, int longestSide)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!isBelievable(size))
        return {};
    if (const QSize wanted = fitted(size, longestSide); wanted != size)
        reader.setScaledSize(wanted);

    QImage picture = reader.read();
    if (picture.colorSpace().isValid())
        picture.convertToColorSpace(QColorSpace::SRgb);
    return picture;
}

/// libheif brings four video codecs with it, which every start of the app would pay for if it were linked.
struct Libheif {
    QLibrary library{"heif", 1};
    bool complete = true;

    template <typename Function>
    Function* find(const char* name)
    {
        const QFunctionPointer found = library.resolve(name);
        complete = complete && found;
        return reinterpret_cast<Function*>(found);
    }

#define HEIF_FUNCTION(name) decltype(heif_##name)* const name = find<decltype(heif_##name)>("heif_" #name)
    HEIF_FUNCTION(context_alloc);
    HEIF_FUNCTION(context_free);
    HEIF_FUNCTION(context_set_maximum_image_size_limit);
    HEIF_FUNCTION(context_read_from_memory_without_copy);
    HEIF_FUNCTION(context_get_primary_image_handle);
    HEIF_FUNCTION(image_handle_get_width);
    HEIF_FUNCTION(image_handle_get_height);
    HEIF_FUNCTION(image_handle_release);
    HEIF_FUNCTION(decode_image);
    HEIF_FUNCTION(image_get_width);
    HEIF_FUNCTION(image_get_height);
    HEIF_FUNCTION(image_get_plane_readonly);
    HEIF_FUNCTION(image_release);
#undef HEIF_FUNCTION
};

template <typename T>
using Owned = std::unique_ptr<T, void (*)(const T*)>;

/// libheif turns the picture upright itself.
QImage readHeic(const QByteArray& bytes, int longestSide)
{
    static const Libheif heif;
    if (!heif.complete)
        return {};

    const std::shared_ptr<heif_context> context(heif.context_alloc(), heif.context_free);
    heif.context_set_maximum_image_size_limit(context.get(), longestBelievableSide);
    heif_image_handle* primary = nullptr;
    if (heif.context_read_from_memory_without_copy(context.get(), bytes.constData(), bytes.size(), nullptr).code
        || heif.context_get_primary_image_handle(context.get(), &primary).code)
        return {};
    const Owned<heif_image_handle> handle(primary, heif.image_handle_release);

    heif_image* decoded = nullptr;
    if (!isBelievable({heif.image_handle_get_width(primary), heif.image_handle_get_height(primary)})
        || heif.decode_image(primary, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code)
        return {};
    const Owned<heif_image> image(decoded, heif.image_release);

    int stride = 0;
    const uchar* pixels = heif.image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const QImage borrowed(pixels, heif.image_get_width(decoded, heif_channel_interleaved),
                          heif.image_get_height(decoded, heif_channel_interleaved), stride, QImage::Format_RGB888);
    const QImage picture = borrowed.convertToFormat(QImage::Format_RGB32);
    return picture.scaled(fitted(picture.size(), longestSide), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage readPicture(const QString& path, int longestSide)
{
    // Opening a pipe or a device could block for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > largestFile || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();

    if (bytes.startsWith("\xFF\xD8"))
        return isWholeJpeg(bytes) ? readWithQt(bytes, "jpeg", longestSide) : QImage();
    if (bytes.startsWith("\x89PNG"))
        return readWithQt(bytes, "png", longestSide);
    if (bytes.startsWith("RIFF"))
        return readWithQt(bytes, "webp", longestSide);
    if (bytes.mid(4, 4) == "ftyp")
        return readHeic(bytes, longestSide);
    return {};
}

} // namespace desktop
