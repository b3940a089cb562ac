/*
 * Turns the state of Qt's input method into the share of the app window that the on-screen
 * keyboard covers.
 */
#include "platform/desktop/input_method_keyboard.h"

#include "platform/desktop/app_window.h"

#include <QInputMethod>

namespace desktop {

InputMethodKeyboard::InputMethodKeyboard()
{
    const QInputMethod* input = QGuiApplication::inputMethod();
    connect(input, &QInputMethod::keyboardRectangleChanged, this, &Keyboard::coverChanged);
    connect(input, &QInputMethod::visibleChanged, this, [this, input] {
        emit coverChanged();
        // Hiding counts as a cancel only while the focused object still takes text; if the focus
        // left first, the keyboard just closed.
        const bool stillEditing = QInputMethod::queryFocusObject(Qt::ImEnabled, {}).toBool();
        if (!input->isVisible() && stillEditing)
            emit cancelled();
    });
}

void InputMethodKeyboard::open()
{
    QGuiApplication::inputMethod()->show();
}

double InputMethodKeyboard::coveredRatio() const
{
    const QInputMethod* input = QGuiApplication::inputMethod();
    const QWindow* window = appWindow();
    if (!input->isVisible() || !window || window->height() == 0)
        return 0;
    // Only the part inside the window counts: a keyboard from y 500 to 900 in a window 800 high
    // gives 300 / 800 = 0.375.
    const QRectF covered = input->keyboardRectangle() & QRectF(QPointF(), window->size());
    return covered.height() / window->height();
}

} // namespace desktop
