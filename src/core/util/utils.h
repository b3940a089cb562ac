#pragma once

#include "core/screen.h"
#include "platform/ui/picture_item.h"

#include <QCache>

#include <map>

namespace core {

/// Remote pictures, the gallery pick and the two input patterns.
class Utils : public ui::PictureLoader, public scene::Single<Utils> {
public:
    using scene::Single<Utils>::instance;

    /// For `matchesWhole`.
    static constexpr auto mobileValidator = "[6-9][0-9]{9}";
    static constexpr auto mailValidator = R"([\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*)"
                                          R"(@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3})))";
    static constexpr std::array ImageExtensions = {".JPG", ".PNG", ".JPEG", ".HEIF", ".HEIC", ".WEBP"};

    explicit Utils(const Context& context);

    /// Through the disk cache. Views get this by giving `Picture` an address.
    Hold DownloadAndSaveImage(const QString& imageUrl, Show show) override;
    /// Without the cache, as a task of `owner`; `show` does not run when the picture cannot be had.
    scene::Task LoadSprite(Screen& owner, const QString& url, Show show);
    /// Shows the user's own picture and keeps it in `GameManager::user_Image`.
    scene::Task GetImageFromURLProfile(Screen& owner, const QString& url, ui::Image& image);

    /// Lets the user pick a picture of an allowed size and type, under the loading background. `picked` runs only
    /// for such a picture, and is handed the background to keep for as long as its own work lasts.
    void GetImageFromGallery(Screen& owner, std::function<void(const QString& path, Hold background)> picked);
    /// The file as a data text; empty when it cannot be read.
    static QString GetImageToBase64(const QString& path);

private:
    struct Download {
        Hold request;
        std::map<int, Show> waiting;
    };

    QString cachePathOf(const QString& url) const;
    void remember(const QString& url, const QImage& picture);
    void fetch(const QString& url);
    void readSaved(const QString& url, const QString& path);
    void finishDownload(const QString& url, const device::HttpReply& reply);
    /// Ends the wait for `url`, showing the picture to those still waiting when there is one.
    void hand(const QString& url, const QImage& picture);

    device::Device& _device;
    QCache<QString, QImage> _recent;
    /// Shared with the holds of those who wait, which may outlive this object.
    std::shared_ptr<std::map<QString, Download>> _downloads;
    int _lastTicket = 0;
    scene::Task _pick;
};

} // namespace core
