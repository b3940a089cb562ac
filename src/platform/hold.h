#pragma once

#include <functional>
#include <utility>

/// Something taken that is given back when this handle is dropped: an overlay, a timer, a request in flight.
class [[nodiscard]] Hold {
public:
    Hold() = default;
    explicit Hold(std::function<void()> giveBack)
        : _giveBack(std::move(giveBack))
    {
    }
    Hold(Hold&& other) noexcept
        : _giveBack(std::exchange(other._giveBack, {}))
    {
    }
    Hold& operator=(Hold&& other) noexcept
    {
        const Hold previous(std::exchange(_giveBack, std::exchange(other._giveBack, {})));
        return *this;
    }
    ~Hold() { release(); }

    void release()
    {
        if (const auto giveBack = std::exchange(_giveBack, {}))
            giveBack();
    }
    explicit operator bool() const { return static_cast<bool>(_giveBack); }

private:
    std::function<void()> _giveBack;
};
