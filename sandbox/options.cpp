/*
 * Turns the command line into Options, or throws with the first complaint found. Syntax is checked
 * first, then help is handled, and the values are judged last.
 */
#include "options.h"

#include "accounts/users.h"
#include "base/secrets.h"

#include <QCommandLineParser>

namespace sandbox {
namespace {

// Used for mistakes on the command line. The complaint is built before the condition is looked at,
// so its expression must be valid even when nothing is wrong.
void expect(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace

Options parseOptions(const QStringList& arguments)
{
    const QCommandLineOption help({"h", "help"}, "Show this text.");
    const QCommandLineOption dataDir("data-dir", "Keep the state here. An empty folder is seeded.", "DIR");
    const QCommandLineOption port("port", "Listen on this port instead of a free one.", "N", "0");
    const QCommandLineOption password("demo-password", "The demo accounts' password, instead of a random one.", "TEXT");
    const QCommandLineOption program("open-link-with", "Run this program with each link meant for the app.", "PROGRAM");
    const QCommandLineOption argument("open-link-arg", "An argument to put before the link. Repeatable.", "ARG");

    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-in servers for Fantasy Vornik, with play money.");
    parser.addOptions({help, dataDir, port, password, program, argument});
    const bool understood = parser.parse(arguments);
    expect(understood, parser.errorText());
    // showHelp ends the process, so asking for help works without the required --data-dir.
    if (parser.isSet(help))
        parser.showHelp();

    bool isPort = false;
    // toUShort sets isPort while this is filled in, so the check must come later. For 70000 or a
    // word it reports false, while the default of 0 passes.
    const Options options{
        .dataDir = parser.value(dataDir),
        .port = parser.value(port).toUShort(&isPort),
        .demoPassword = parser.isSet(password) ? parser.value(password) : randomCode(10),
        .linkProgram = parser.value(program),
        .linkArguments = parser.values(argument),
    };
    // value(0) gives an empty string when there are no positional arguments, where indexing the
    // empty list would be invalid.
    expect(parser.positionalArguments().isEmpty(), "unexpected argument " + parser.positionalArguments().value(0));
    expect(!options.dataDir.isEmpty(), "--data-dir is required");
    expect(isPort, "--port takes a number from 0 to 65535");
    expect(options.demoPassword.size() >= shortestPassword,
           QString("--demo-password takes at least %1 characters").arg(shortestPassword));
    return options;
}

} // namespace sandbox
