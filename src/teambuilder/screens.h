#pragma once

#include "teambuilder/builder/player_list.h"
#include "teambuilder/captain/choose_captian.h"
#include "teambuilder/preview/preview.h"

namespace teambuilder {

/// The screens of this feature that the main scene holds.
struct Screens : scene::Single<Screens> {
    explicit Screens(const core::Context& context);

    PlayerList playerPanel;
    KabaddiPlayerList m_kabaddiPlayerPanel;
    ChooseCaptian chooseCaptainPanel;
    Preview previewPanel;
    KabaddiPreview m_kabaddiPreviewPanel;
};

/// These are the selected sport's.
PlayerList& builder();
Preview& preview();
const Sport& selectedSport();
Selection selection();

/// "VRT vs KSC", of the selected match.
QString matchTitle();

} // namespace teambuilder
