#pragma once

#include "core/screen.h"

namespace services {

/// The list of the legal pages.
class Policies : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Button, btn_back)

public:
    explicit Policies(core::Screen* parent)
        : Screen(parent, core::Layer::Page)
    {
        backRuns(btn_back, [this] { hide(); });
    }

signals:
    /// One of `MoreScreens::Page`.
    void pageChosen(int page);
};

} // namespace services
