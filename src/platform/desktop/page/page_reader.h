#pragma once

class QQuickView;

/// Lets a screen reader read the page in `view` and press its links and buttons. Qt finds an application's windows
/// among its top-level ones, and the page's window is a child of the app's, so Qt alone shows a screen reader no
/// window at all; and Qt's browser engine offers only to focus what can be pressed.
void showToScreenReaders(QQuickView& view);
