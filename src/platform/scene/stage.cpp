/*
 * Keeps the shown screens in one list sorted by level, the topmost last. Screens enter and leave
 * it as they show and hide, and both the back key and `clear()` work through it from the top.
 */
#include "platform/scene/stage.h"

#include <algorithm>

namespace scene {

LayerTraits traitsOf(Layer layer)
{
    switch (layer) {
    case Layer::Embedded:
    case Layer::Base:
        return {0, false, false, false};
    case Layer::Tab:
        return {1, true, true, true};
    case Layer::Bar:
        return {2, false, false, false};
    case Layer::Page:
        return {3, true, true, true};
    case Layer::Dialog:
        return {3, false, true, true};
    case Layer::Overlay:
        // Requests have no time-out, so the back key stays the way out of one that hangs.
        return {4, false, true, false};
    case Layer::SystemPage:
        return {5, true, true, true};
    case Layer::SystemDialog:
        return {5, false, true, true};
    case Layer::Popup:
        return {6, false, true, true};
    case Layer::Toast:
        return {7, false, false, false};
    }
    Q_UNREACHABLE();
}

Stage::Stage(Clock& clock)
    : _clock(clock)
{
}

void Stage::pressBack()
{
    const std::vector topDown(_screens.rbegin(), _screens.rend());
    for (Screen* screen : topDown) {
        // A dialog without an action still stops the press, while a toast or a bar lets it through
        // to what lies below.
        if (screen->takeBackKey() || traitsOf(screen->layer()).endsBackKey)
            return;
    }
}

void Stage::clear()
{
    // Relies on the order of `Layer`: whatever is declared from `Overlay` on stays shown.
    const auto ofScene = [](const Screen* screen) { return screen->layer() < Layer::Overlay; };
    // A screen may show another as it hides.
    while (true) {
        const auto top = std::find_if(_screens.rbegin(), _screens.rend(), ofScene);
        if (top == _screens.rend())
            break;
        (*top)->hide();
    }
    emit cleared();
}

void Stage::putOnTop(Screen& screen)
{
    std::erase(_screens, &screen);
    const auto level = [](const Screen* each) { return traitsOf(each->layer()).level; };
    // Goes in after its equals: among levels 0, 3, 3, 7 a new 3 lands just below the 7.
    _screens.insert(std::ranges::upper_bound(_screens, level(&screen), {}, level), &screen);
    emit restacked();
}

void Stage::remove(Screen& screen)
{
    // A screen that was hidden before its destruction comes here twice; the second call finds
    // nothing and stays silent.
    if (std::erase(_screens, &screen) > 0)
        emit restacked();
}

} // namespace scene
