/*
 * Carries the user's input from a view into its control: the state changes first and the screen's
 * action runs last, so that the action already reads the new value.
 */
#include "platform/ui/controls.h"

#include <QPointer>

namespace ui {
namespace {

/// An action may replace itself, so a copy is what runs.
template <class Action, class... Arguments>
void runCopy(Action action, Arguments... arguments)
{
    if (action)
        action(arguments...);
}

} // namespace

Control::Control(QObject* owner, const char* name)
    : QObject(owner)
{
    setObjectName(name);
}

Hold Control::hold()
{
    busy = ++_holds > 0;
    // The hold may outlive the control, hence the QPointer, which is null once the control is
    // gone. Of two holds, the first given back leaves the count at 1 and the control busy.
    return Hold([self = QPointer(this)] {
        if (self)
            self->busy = --self->_holds > 0;
    });
}

void Button::click()
{
    if (usable())
        runCopy(_action);
}

void Toggle::flip()
{
    if (!usable())
        return;
    isOn = !isOn();
    runCopy(_action, isOn());
}

void Choice::choose(int option)
{
    if (!usable())
        return;
    caption = QString();
    index = option;
    runCopy(_action, option);
}

void InputField::accept(Content allowed, int limit)
{
    content = allowed;
    characterLimit = limit;
}

void InputField::edit(QString typed)
{
    switch (content()) {
    case Standard:
        break;
    case NoBlanks:
        typed.remove(u' ');
        break;
    case Digits:
        typed.removeIf([](QChar each) { return each < u'0' || each > u'9'; });
        break;
    case UpperCase:
        typed = typed.remove(u' ').toUpper();
        break;
    }
    // Cut after the filter, so that dropped characters don't use up the limit: "12 34" under
    // NoBlanks with a limit of 4 gives "1234".
    text = characterLimit() > 0 ? typed.left(characterLimit()) : typed;
    runCopy(_action);
}

} // namespace ui
