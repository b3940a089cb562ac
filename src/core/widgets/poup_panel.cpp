#include "core/widgets/poup_panel.h"

namespace core {

PoupPanel::PoupPanel(Screen* parent)
    : Screen(parent, Layer::Dialog)
{
    accept_btn.text = "Yes";
    cancle_btn.text = "No";
    cancle_btn.onClick([this] { hide(); });
    backKeyRuns([this] { cancle_btn.click(); });
}

} // namespace core
