#pragma once

#include "core/screen.h"

namespace core {

/// The loading overlay of both scenes: up for as long as anything holds it.
class Overlay : public core::Screen, public scene::Single<Overlay> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the app")

    UI_CONTROL(ui::Control, spinner)
    /// The darker ground while a picture is picked and cropped.
    UI_CONTROL(ui::Control, cropLoadTimeImage)
    UI_CONTROL(ui::Control, clearPane)

public:
    explicit Overlay(const Context& context);

    Hold hold() { return spinner.hold(); }
    /// The overlay on the darker ground; giving the hold back is `UnLoadBg`.
    Hold LoadBg() { return cropLoadTimeImage.hold(); }
    /// The overlay with nothing drawn, over a screen that shows by itself that it is waiting.
    Hold holdClear() { return clearPane.hold(); }
};

} // namespace core
