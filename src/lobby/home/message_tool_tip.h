#pragma once

#include "platform/ui/controls.h"

#include <QPointF>

namespace lobby {

/// The one tooltip of Home: showing another takes the place of the last.
class MessageToolTip : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Home")

public:
    enum Subject { Level, WinReward, LoseReward, Redeem, UTurn, TopPrize };
    Q_ENUM(Subject)

    UI_PROPERTY(lobby::MessageToolTip::Subject, subject, Level)
    /// The place on the road that it speaks of. The top prize has none.
    UI_PROPERTY(QPointF, place, QPointF())
    UI_CONTROL(ui::Label, title_text)
    UI_CONTROL(ui::Label, message_text)

public:
    using Control::Control;

    bool isAbout(Subject wanted) const { return visible() && subject() == wanted; }

    void tell(Subject about, QPointF at, const QString& title, const QString& message)
    {
        subject = about;
        place = at;
        title_text.text = title;
        message_text.text = message;
        show();
    }
};

} // namespace lobby
