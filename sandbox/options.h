#pragma once

#include <QStringList>

namespace sandbox {

struct Options {
    QString dataDir;
    quint16 port = 0;
    QString demoPassword;
    QString linkProgram;
    QStringList linkArguments;
};

/// Throws std::runtime_error with a line for the user. `--help` prints the options and ends the program.
Options parseOptions(const QStringList& arguments);

} // namespace sandbox
