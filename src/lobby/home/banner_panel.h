#pragma once

#include "core/screen.h"
#include "lobby/home/records.h"
#include "platform/ui/list.h"

namespace lobby {

struct BannerRow {
    int bannerId;
    QImage artwork = {};
};
BOOST_DESCRIBE_STRUCT(BannerRow, (), (bannerId, artwork))

/// The server's promotional pictures as a carousel, each of which the user can turn off for good.
class BannerPanel : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Home")

    UI_LIST(BannerRow, slides)
    UI_CONTROL(ui::Button, m_bannerCloseButton)

public:
    explicit BannerPanel(core::Screen* parent);

    /// Shows the panel with a slide for each banner, and with none for an empty list.
    void Open(const std::vector<BannerListResponseData>& banners);
    Q_INVOKABLE void DontShowButton(int id);

private:
    void onHide() override { slides.clear(); }

    void showPicture(int id, const QImage& picture);
};

} // namespace lobby
