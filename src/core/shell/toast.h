#pragma once

#include "core/screen.h"

namespace core {

/// A short message at the top of the screen. A new one takes the place of the last.
class Toast : public core::Screen, public scene::Single<Toast> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the app")

public:
    enum Colour { Red, Green, White };
    Q_ENUM(Colour)

    UI_CONTROL(ui::Label, message)
    UI_PROPERTY(core::Toast::Colour, colour, Green)

public:
    explicit Toast(const Context& context);

    void Show(const QString& text, Colour tone);
};

} // namespace core
