#include "core/shell/toast.h"

namespace core {

Toast::Toast(const Context& context)
    : Screen(context, Layer::Toast)
{
    message.hide();
}

void Toast::Show(const QString& text, Colour tone)
{
    if (text.trimmed().isEmpty())
        return;
    endTasks();
    message.text = text.left(300);
    colour = tone;
    message.show();
    // The screen itself stays, so that its view can fade the message out.
    show();
    after(1500ms, [this] { message.hide(); });
}

} // namespace core
