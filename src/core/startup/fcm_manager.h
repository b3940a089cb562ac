#pragma once

#include "core/context.h"

namespace core {

/// Brings up push messaging, crash reports and link attribution once their dependency check has passed.
class FCMManager : public scene::Component {
public:
    explicit FCMManager(const Context& context);

private:
    void startClients();
    void CallbackWithLinkObject(const device::LinkContent& content, const device::LinkProperties& properties,
                                const QString& error);

    device::Device& _device;
};

} // namespace core
