#pragma once

#include "http/listener.h"
#include "http/router.h"
#include "options.h"

namespace sandbox {

/// The running sandbox: it opens or seeds its data folder, and answers each request in one transaction.
class Sandbox {
public:
    /// Throws std::runtime_error, with a line for the user, when the port or the folder cannot be used.
    explicit Sandbox(const Options& options);

    QString baseUrl() const { return _host.baseUrl; }

private:
    Reply respond(const Request& request);
    Reply dispatch(const World& world, const Request& request) const;

    Listener _listener;
    Host _host;
    Database _db;
    Router _router;
};

} // namespace sandbox
