/*
 * Derives whether a screen is shown from what was asked of it and from its parent, and passes each
 * change on to its children and to the stage's stack. `update()` alone changes `_shown`, and does
 * nothing while the result stays the same.
 */
#include "platform/scene/screen.h"

#include "platform/scene/stage.h"

namespace scene {

Screen::Screen(Stage& stage, Layer layer, Screen* parent)
    : Component(stage.clock())
    , _stage(stage)
    , _layer(layer)
    , _parent(parent)
{
    if (_parent)
        _parent->_children.push_back(this);
    connect(&stage, &Stage::pausedChanged, this, [this](bool paused) {
        if (_shown)
            onPause(paused);
    });
    connect(&stage, &Stage::focusChanged, this, [this](bool focused) {
        if (_shown)
            onFocus(focused);
    });
}

Screen::~Screen()
{
    // Ended here, while the members of this class still exist; the base destructor would come
    // after they are gone.
    endTasks();
    for (Screen* child : _children)
        child->_parent = nullptr;
    if (_parent)
        std::erase(_parent->_children, this);
    _stage.remove(*this);
}

void Screen::setShown(bool wanted)
{
    _wanted = wanted;
    update();
}

void Screen::raise()
{
    if (_shown && _layer != Layer::Embedded)
        _stage.putOnTop(*this);
}

void Screen::update()
{
    const bool shown = _wanted && (!_parent || _parent->_shown);
    if (shown == _shown)
        return;
    _shown = shown;

    if (shown) {
        raise();
        emit shownChanged();
        onShow();
        for (Screen* child : _children)
            child->update();
        return;
    }

    endTasks();
    // `_shown` is already false, so an embedded child hides but keeps its wish and returns with
    // the parent; any other loses the wish.
    for (Screen* child : _children)
        child->setShown(child->_wanted && child->_layer == Layer::Embedded);
    _stage.remove(*this);
    emit shownChanged();
    onHide();
}

bool Screen::takeBackKey()
{
    for (Screen* child : _children) {
        if (child->_shown && child->_layer == Layer::Embedded && child->takeBackKey())
            return true;
    }
    if (!_backAction)
        return false;
    // A copy, as the action may replace `_backAction` while it runs.
    const auto action = _backAction;
    action();
    return true;
}

} // namespace scene
