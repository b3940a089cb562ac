#pragma once

#include "core/screen.h"

namespace wallet {

/// Asks in which way a document is to be verified. The hub shows the ways on offer and gives them their actions.
class ModeChooser : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the hub")

    UI_PROPERTY(QString, title, QString())
    UI_CONTROL(ui::Button, btn_quorlex)
    UI_CONTROL(ui::Button, btn_digi_locker)
    UI_CONTROL(ui::Button, btn_manual_poup)
    UI_CONTROL(ui::Button, btn_close)

public:
    ModeChooser(core::Screen* hub, const QString& heading)
        : Screen(hub, core::Layer::Dialog)
    {
        title = heading;
        btn_quorlex.hide();
        backRuns(btn_close, [this] { hide(); });
    }
};

using Pankycmode = ModeChooser;

} // namespace wallet
