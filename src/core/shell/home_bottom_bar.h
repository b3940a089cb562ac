#pragma once

#include "core/screen.h"

#include <array>

namespace core {

/// The bar that switches between Home and the four tab pages. It follows whichever page is shown, by whomever.
class HomeBottomBar : public core::Screen, public scene::Single<HomeBottomBar> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

public:
    enum Tab { Home, Matches, MyKeys, Wallet, More };
    Q_ENUM(Tab)

    UI_PROPERTY(core::HomeBottomBar::Tab, current, Home)
    UI_CONTROL(ui::Button, home)
    UI_CONTROL(ui::Button, coontest)
    UI_CONTROL(ui::Button, mykeys)
    UI_CONTROL(ui::Button, wallet)
    UI_CONTROL(ui::Button, menu)

public:
    explicit HomeBottomBar(const Context& context);

    void setPage(Tab tab, scene::Screen& page);

    void HomeActive();
    /// 0 Matches, 1 My Keys, 2 Wallet, 3 More.
    void ChangePanel(int pageID);

signals:
    void homeActivated();
    /// A page was asked for, even if it is the one already shown.
    void pageChosen();
    void pageOpened();

private:
    void hidePagesBut(const scene::Screen* kept);

    std::array<scene::Screen*, 4> panel = {};
};

} // namespace core
