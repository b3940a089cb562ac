#pragma once

#include <functional>
#include <utility>

namespace ui {

/// A member that tells its view when it is given a different value. Assign to it; read it with `()`.
template <class T>
class Value {
public:
    Value(std::function<void()> changed, T value)
        : _changed(std::move(changed))
        , _value(std::move(value))
    {
    }
    Value(const Value&) = delete;

    const T& operator()() const { return _value; }

    Value& operator=(T value)
    {
        if (!(value == _value)) {
            _value = std::move(value);
            _changed();
        }
        return *this;
    }

private:
    std::function<void()> _changed;
    T _value;
};

} // namespace ui

// clang-format off
// NOLINTBEGIN(bugprone-macro-parentheses)

/// A control handle as a public member, a constant property and an object name in one line.
#define UI_CONTROL(Type, name) \
    Q_PROPERTY(Type* name READ name##Handle CONSTANT) \
public: \
    Type* name##Handle() { return &name; } \
    Type name{this, #name};

/// A `ui::Value` as a public member and a property that the view can only read.
#define UI_PROPERTY(Type, name, initial) \
    Q_PROPERTY(Type name READ name##Value NOTIFY name##Changed) \
public: \
    Type name##Value() const { return name(); } \
    Q_SIGNAL void name##Changed(); \
    ui::Value<Type> name{std::bind_front(&std::remove_pointer_t<decltype(this)>::name##Changed, this), initial};

/// Lets a view reach a member that is built in the constructor, such as an embedded screen.
#define UI_MEMBER(Type, name) \
    Q_PROPERTY(Type* name READ name##Handle CONSTANT) \
public: \
    Type* name##Handle() { return &name; } \
    Type name;

// NOLINTEND(bugprone-macro-parentheses)
// clang-format on
