#include "core/shell/overlay.h"

namespace core {

Overlay::Overlay(const Context& context)
    : Screen(context, Layer::Overlay)
{
    for (const ui::Control* each : {&spinner, &cropLoadTimeImage})
        connect(each, &ui::Control::busyChanged, this, [this] { setShown(spinner.busy() || cropLoadTimeImage.busy()); });
}

} // namespace core
