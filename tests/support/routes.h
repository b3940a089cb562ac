#pragma once

#include "support/journey.h"

/// A short way through the app from a fresh start. Together the routes make every request and open every screen.
struct Route {
    std::string name;
    /// The requests that this route stands for, as "GET teams/index/#".
    QStringList requests;
    std::function<void(Journey&)> walk;
};

inline void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.name;
}

std::vector<Route> routes();
