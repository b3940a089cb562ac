#pragma once

#include "platform/hold.h"
#include "platform/ui/property.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace ui {

/// The handle through which a screen drives one thing in its view. On its own it is a panel to show or hide.
class Control : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ControlHandle)
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(bool, visible, true)
    UI_PROPERTY(bool, enabled, true)
    UI_PROPERTY(bool, busy, false)

public:
    Control(QObject* owner, const char* name);

    void show() { visible = true; }
    void hide() { visible = false; }
    bool usable() const { return visible() && enabled() && !busy(); }

    /// Marks the control busy until every hold is given back: a button is disabled, a list shows that it loads.
    Hold hold();

private:
    int _holds = 0;
};

class Label : public ui::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelHandle)
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(QString, text, QString())

public:
    using Control::Control;
};

/// A button has one action; setting it replaces the last. `text` is for buttons whose caption changes.
class Button : public ui::Label {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonHandle)
    QML_UNCREATABLE("Owned by a screen")

public:
    using Label::Label;

    void onClick(std::function<void()> action) { _action = std::move(action); }
    Q_INVOKABLE void click();

private:
    std::function<void()> _action;
};

class Toggle : public ui::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleHandle)
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(bool, isOn, false)

public:
    using Control::Control;

    /// Runs when the user flips the toggle, not when the screen sets it.
    void onToggle(std::function<void(bool)> action) { _action = std::move(action); }
    Q_INVOKABLE void flip();

private:
    std::function<void(bool)> _action;
};

/// One of several: a dropdown, a row of tabs, segments or chips.
class Choice : public ui::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChoiceHandle)
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(QStringList, options, QStringList())
    UI_PROPERTY(int, index, 0)
    /// What a dropdown shows in place of the chosen option, until the user chooses.
    UI_PROPERTY(QString, caption, QString())

public:
    using Control::Control;

    QString chosen() const { return options().value(index()); }
    /// Runs on each of the user's choices, also of the option that was already chosen.
    void onChoose(std::function<void(int)> action) { _action = std::move(action); }
    Q_INVOKABLE void choose(int option);

private:
    std::function<void(int)> _action;
};

class InputField : public ui::Label {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputHandle)
    QML_UNCREATABLE("Owned by a screen")

public:
    /// What may be typed; anything else is dropped as it arrives.
    enum Content { Standard, NoBlanks, Digits, UpperCase };
    Q_ENUM(Content)

    UI_PROPERTY(ui::InputField::Content, content, Standard)
    /// 0 for no limit.
    UI_PROPERTY(int, characterLimit, 0)
    UI_PROPERTY(bool, masked, false)

public:
    using Label::Label;

    void accept(Content allowed, int limit = 0);
    void clear() { text = QString(); }
    bool isEmpty() const { return text().isEmpty(); }

    /// Runs after each of the user's edits, not when the screen sets the text.
    void onEdit(std::function<void()> action) { _action = std::move(action); }
    Q_INVOKABLE void edit(QString typed);

private:
    std::function<void()> _action;
};

/// A picture held in memory, such as a crop. Remote pictures need no handle: the view gives `Picture` an address.
class Image : public ui::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageHandle)
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(QImage, picture, QImage())

public:
    using Control::Control;
};

} // namespace ui
