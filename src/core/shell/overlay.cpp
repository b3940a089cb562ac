#include "core/shell/overlay.h"

namespace core {

Overlay::Overlay(const Context& context)
    : Screen(context, Layer::Overlay)
{
    const auto follow = [this] { setShown(spinner.busy() || cropLoadTimeImage.busy() || clearPane.busy()); };
    for (const ui::Control* each : {&spinner, &cropLoadTimeImage, &clearPane})
        connect(each, &ui::Control::busyChanged, this, follow);
}

} // namespace core
