/*
 * Loads pictures from the network, a disk cache or the gallery. A cached download looks in memory
 * first, then on disk, then on the network, and callers asking for the same URL meanwhile share
 * one entry in `_downloads`. That entry lives until `hand` takes it out and serves everyone still
 * waiting. `LoadSprite` uses neither cache and binds its work to the owner screen instead. Results
 * from another thread check a weak pointer to `_downloads` before they touch the object.
 */
#include "core/util/utils.h"

#include "core/shell/overlay.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/util/addresses.h"
#include "core/util/rules.h"
#include "platform/background.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QSaveFile>
#include <QThreadPool>

namespace core {
namespace {

// 8 MiB of decoded pixels, not of files: a 400 x 400 picture costs 640,000 bytes, so about 13 of
// them fit.
constexpr qsizetype recentPictureBytes = 8 << 20;
constexpr int longestSide = 1600;
/// Packing harder would hold up the frames in which a list fills.
constexpr int lightCompression = 85;

/// Why a download gave no picture: the transport's few words, never the body.
QString errorOf(const device::HttpReply& reply)
{
    // The order matters: a transport error is named first, then a bad HTTP status, and only a
    // successful reply is blamed on its content.
    if (!reply.error.isEmpty())
        return reply.error;
    return reply.succeeded() ? QString("not a picture") : QString("HTTP %1").arg(reply.status);
}

QImage pictureIn(const device::HttpReply& reply)
{
    if (!reply.succeeded())
        return {};
    QBuffer bytes;
    bytes.setData(reply.body);
    QImageReader reader(&bytes);
    reader.setAutoTransform(true);
    // The size comes from the header, so a large picture is scaled while it is read: 4000 x 3000
    // becomes 1600 x 1200. A size the format cannot tell is negative and leaves the picture
    // unscaled.
    if (const QSize size = reader.size(); size.width() > longestSide || size.height() > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

Refusal galleryRefusal(const QFileInfo& file)
{
    // Upper case with the dot, as "photo.jpg" gives ".JPG"; entries of `ImageExtensions` must be
    // written that way to match.
    const QString extension = '.' + file.suffix().toUpper();
    return firstFailing({
        {file.size() > qint64(Constants::IMG_SIZE) << 20, Constants::MSG_IMAGE_SIZE},
        {std::ranges::none_of(Utils::ImageExtensions, [&](const char* each) { return extension == each; }),
         Constants::MSG_IMAGE_FORMAT},
    });
}

} // namespace

Utils::Utils(const Context& context)
    : _device(context.device)
    , _recent(recentPictureBytes)
    , _downloads(std::make_shared<std::map<QString, Download>>())
{
}

Hold Utils::DownloadAndSaveImage(const QString& imageUrl, Show show)
{
    // On this path `show` runs before the function returns, and there is nothing left to cancel.
    if (const QImage* recent = _recent.object(imageUrl)) {
        show(*recent);
        return {};
    }
    const QString path = cachePathOf(imageUrl);
    const bool saved = QFile::exists(path);
    if (!saved && !isWebAddress(QUrl(imageUrl)))
        return {};

    // A saved picture is decoded on another thread too: a list that opened with a screen of rows decoded each of
    // their pictures in the frame that built them.
    const auto [place, fresh] = _downloads->try_emplace(imageUrl);
    // Only the first caller for a URL starts the work. Its `show` is added afterwards, so neither
    // branch may deliver its result within the call, or `place` would no longer be valid.
    if (fresh) {
        if (saved)
            readSaved(imageUrl, path);
        else
            fetch(imageUrl);
    }
    place->second.waiting[++_lastTicket] = std::move(show);
    // Ending the hold only takes this caller off the list; the download goes on and is still
    // saved. Tickets are not reused, so a late end cannot remove someone else's entry.
    return Hold([weak = std::weak_ptr(_downloads), imageUrl, ticket = _lastTicket] {
        if (const auto downloads = weak.lock(); downloads && downloads->contains(imageUrl))
            downloads->at(imageUrl).waiting.erase(ticket);
    });
}

// Pictures are read on another thread: the first picture of a kind loads its decoder, which took 12 ms on the screen
// that was opening, and a large picture takes as long to decode.
scene::Task Utils::LoadSprite(Screen& owner, const QString& url, Show show)
{
    if (!isWebAddress(QUrl(url)))
        return {};
    return owner.await(
        [&](auto done) {
            return _device.http.send({.url = url}, [done](const device::HttpReply& reply) {
                // The reply travels along with the picture so that a failure can still be
                // explained.
                offThread([reply] { return pictureIn(reply); },
                          [done, reply](const QImage& picture) { done(picture, reply); });
            });
        },
        [show = std::move(show)](const QImage& picture, const device::HttpReply& reply) {
            if (!picture.isNull())
                show(picture);
            else
                qDebug().noquote() << "Failed to download image: " + errorOf(reply);
        });
}

scene::Task Utils::GetImageFromURLProfile(Screen& owner, const QString& url, ui::Image& image)
{
    // The image is captured by reference and must outlive the task.
    return LoadSprite(owner, url, [&image](const QImage& picture) {
        GameManager::instance->user_Image = picture;
        image.picture = picture;
    });
}

void Utils::GetImageFromGallery(Screen& owner, std::function<void(const QString&, Hold)> picked)
{
    const auto deliver = [picked = std::move(picked)](const QString& path) {
        if (path.isEmpty())
            return;
        if (const auto refusal = galleryRefusal(QFileInfo(path)))
            Screen::popup(*refusal);
        else
            picked(path, Screen::loading().LoadBg());
    };

    // Ends a wait that is still running, so a repeated call within the second starts it anew.
    _pick.end();
    _pick = owner.after(1s, [this, &owner, deliver] {
        // Asked only after the delay, as the gallery may have become busy meanwhile.
        if (!_device.gallery.busy())
            owner.await([this](auto done) { return _device.gallery.pick(done); }, deliver)
                .keep(Screen::loading().LoadBg());
    });
    _pick.keep(Screen::loading().LoadBg());
}

QString Utils::GetImageToBase64(const QString& path)
{
    // The suffix becomes the media subtype as it stands, and a file that cannot be opened gives an
    // empty string.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return "data:image/" + QFileInfo(path).suffix() + ";base64," + file.readAll().toBase64();
}

QString Utils::cachePathOf(const QString& url) const
{
    // Hashing turns any URL into 64 hex digits, a valid file name of fixed length. The ending is
    // fixed because downloads are re-encoded as PNG.
    return _device.system.dataFolder() + "/pictures/"
        + QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex() + ".png";
}

void Utils::remember(const QString& url, const QImage& picture)
{
    // The cache owns this copy and may drop it at once if it exceeds the whole budget, so callers
    // go on using their own picture.
    _recent.insert(url, new QImage(picture), picture.sizeInBytes());
}

void Utils::fetch(const QString& url)
{
    // The entry must already exist, since `at` throws otherwise.
    _downloads->at(url).request = _device.http.send({.url = url}, std::bind_front(&Utils::finishDownload, this, url));
}

void Utils::readSaved(const QString& url, const QString& path)
{
    offThread([path] { return QImage(path, "PNG"); },
              [this, downloads = std::weak_ptr(_downloads), url](const QImage& picture) {
                  // The weak pointer comes first: once it has expired, `this` may not be used.
                  if (downloads.expired() || !_downloads->contains(url))
                      return;
                  // A damaged file is fetched again, as though it had never been saved.
                  if (picture.isNull() && isWebAddress(QUrl(url)))
                      fetch(url);
                  else
                      hand(url, picture);
              });
}

void Utils::finishDownload(const QString& url, const device::HttpReply& reply)
{
    // Those who ask for the picture meanwhile wait for this download.
    offThread(
        [reply, path = cachePathOf(url)] {
            const QImage picture = pictureIn(reply);
            // `QSaveFile` replaces the target only on commit, so an interrupted write leaves no
            // half picture under the final name. A failed save still returns the picture for
            // showing.
            QSaveFile file(path);
            if (!picture.isNull() && QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
                && picture.save(&file, "PNG", lightCompression))
                file.commit();
            return picture;
        },
        [this, downloads = std::weak_ptr(_downloads), url](const QImage& picture) {
            if (!downloads.expired())
                hand(url, picture);
        });
}

void Utils::hand(const QString& url, const QImage& picture)
{
    // Taken out before any `show` runs, so that callbacks may ask for pictures or end their holds
    // without changing the list being walked. A failure removes the entry too, which lets a later
    // request try again.
    const auto finished = _downloads->extract(url);
    if (picture.isNull() || finished.empty())
        return;
    remember(url, picture);
    for (const auto& [ticket, show] : finished.mapped().waiting)
        show(picture);
}

} // namespace core
