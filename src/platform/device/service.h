#pragma once

#include <QtGlobal>

namespace device {

/// Base of the device's interfaces. Every callback arrives on the main thread, never from within the call that
/// was given it, and not at all once the `Hold` that the call returned has been dropped.
class Service {
public:
    Service() = default;
    virtual ~Service() = default;
    Q_DISABLE_COPY_MOVE(Service)
};

} // namespace device
