#pragma once

#include "platform/scene/screen.h"

namespace scene {

struct LayerTraits {
    int level;
    bool hidesWhatIsBelow;
    bool blocksWhatIsBelow;
    bool endsBackKey;
};

LayerTraits traitsOf(Layer layer);

/// The stack of shown screens, and the events that reach them all.
class Stage : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Stage(Clock& clock);

    Clock& clock() const { return _clock; }
    /// From the bottom up, without the embedded ones.
    const std::vector<Screen*>& screens() const { return _screens; }

    /// Offers one press to the shown screens from the top down; the first that takes it ends it.
    Q_INVOKABLE void pressBack();

    /// Hides every screen of the open scene and has every view let go of its screen, so that the screens can be
    /// destroyed.
    void clear();

signals:
    void restacked();
    void cleared();
    void pausedChanged(bool paused);
    void focusChanged(bool focused);

private:
    friend class Screen;

    void putOnTop(Screen& screen);
    void remove(Screen& screen);

    Clock& _clock;
    std::vector<Screen*> _screens;
};

} // namespace scene
