#include "lobby/home/banner_panel.h"

#include "core/server/api.h"
#include "core/util/utils.h"

#include <QSaveFile>
#include <QThreadPool>

namespace lobby {
namespace {

void saveInBackground(const QImage& picture, const QString& path)
{
    QThreadPool::globalInstance()->start([picture, path] {
        if (QSaveFile file(path); file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG"))
            file.commit();
    });
}

} // namespace

BannerPanel::BannerPanel(core::Screen* parent)
    : Screen(parent, core::Layer::Dialog)
{
    backRuns(m_bannerCloseButton, [this] { hide(); });
}

void BannerPanel::Open(const std::vector<BannerListResponseData>& banners)
{
    slides.assign(ui::rowsOf(banners, [](const auto& banner) { return BannerRow{banner.Id}; }));
    // An empty list still shows the panel, with no slide.
    show();
    for (const auto& banner : banners)
        core::Utils::instance->LoadSprite(*this, banner.Image,
                                          std::bind_front(&BannerPanel::showPicture, this, banner.Id));
}

void BannerPanel::DontShowButton(int id)
{
    if (slides.busy())
        return;
    start(api::post<DontShowBannerResponse>(ServerConfig::DONT_SHOW_BANNER_REQUEST, DontShowBannerRequest{id})
              .holding(loading())
              .holding(slides)
              .then([this, id](const auto&) {
                  std::vector<BannerRow> rest = slides.rows();
                  std::erase_if(rest, [id](const BannerRow& row) { return row.bannerId == id; });
                  slides.assign(std::move(rest));
                  setShown(slides.count() > 0);
              }));
}

void BannerPanel::showPicture(int id, const QImage& picture)
{
    saveInBackground(picture, device().system.dataFolder() + "/banner_image.png");
    // Slides may have been removed since the picture was asked for.
    for (int index = 0; index < slides.count(); ++index) {
        if (slides.at(index)->bannerId == id)
            slides.set(index, {id, picture});
    }
}

} // namespace lobby
