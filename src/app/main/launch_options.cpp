#include "app/main/launch_options.h"

#include "core/util/addresses.h"
#include "platform/desktop/data_folder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

enum class Kind { Text, Address, Base };

struct Setting {
    QString key;
    QString* value;
    Kind kind;
};

std::vector<Setting> settingsOf(LaunchOptions& options)
{
    return {
        {"api-base", &options.settings.apiBase, Kind::Base},
        {"support-base", &options.settings.supportBase, Kind::Base},
        {"link-base", &options.desktop.linkBase, Kind::Base},
        {"google-client-id", &options.desktop.googleClientId, Kind::Text},
        {"google-authorize-url", &options.desktop.googleAuthorizeUrl, Kind::Address},
        {"google-token-url", &options.desktop.googleTokenUrl, Kind::Address},
        {"google-userinfo-url", &options.desktop.googleUserInfoUrl, Kind::Address},
        {"signing-certificate-sha256", &options.desktop.signingCertificateSha256, Kind::Text},
        {"website-url", &options.settings.websiteUrl, Kind::Address},
        {"package-url", &options.settings.packageUrl, Kind::Address},
        {"invite-channel", &options.settings.inviteChannel, Kind::Text},
        {"placeholder-push-token", &options.settings.placeholderPushToken, Kind::Text},
    };
}

void readFile(const QString& path, const std::vector<Setting>& settings)
{
    const QSettings file(path, QSettings::IniFormat);
    if (!QFileInfo(path).isFile() || file.status() != QSettings::NoError)
        throw BadOption("cannot read the settings file " + path);

    for (const QString& key : file.allKeys()) {
        const auto setting = std::ranges::find(settings, key, &Setting::key);
        if (setting == settings.end())
            throw BadOption(QString("unknown setting '%1' in %2").arg(key, path));
        *setting->value = file.value(key).toString();
    }
}

void check(const Setting& setting)
{
    QString& value = *setting.value;
    if (setting.kind == Kind::Text || value.isEmpty())
        return;
    const QUrl address(value, QUrl::StrictMode);
    if (!core::isSecureAddress(address))
        throw BadOption(setting.key + " must be an https address, or an http address on this machine");
    if (setting.kind != Kind::Base)
        return;
    if (address.hasQuery() || address.hasFragment())
        throw BadOption(setting.key + " must have no query or fragment");
    if (!value.endsWith(u'/'))
        value += u'/';
}

QString makeDataFolder(const QString& wanted)
{
    const QString usual = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QFileInfo folder(desktop::DataFolder::create(wanted.isEmpty() ? usual : wanted).path());
    if (!folder.isDir() || !folder.isWritable())
        throw BadOption("cannot write to the data folder " + (wanted.isEmpty() ? usual : wanted));
    return folder.canonicalFilePath();
}

} // namespace

LaunchOptions readLaunchOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Fantasy sports on cricket and kabaddi.");
    parser.addOptions({{"api-base", "The API server.", "URL"},
                       {"support-base", "The support server.", "URL"},
                       {"data-dir", "The folder for everything the app keeps.", "DIR"},
                       {"settings", "The settings file.", "FILE"}});
    parser.addPositionalArgument("LINK", "A link to open the app with.", "[LINK]");
    const auto help = parser.addHelpOption();
    if (!parser.parse(arguments))
        throw BadOption(parser.errorText());
    if (parser.isSet(help)) {
        // Without an application object the parser cannot name the program itself.
        QString text = parser.helpText();
        text.replace("<executable_name>", QFileInfo(arguments.value(0)).fileName());
        std::fputs(qPrintable(text), stdout);
        std::exit(EXIT_SUCCESS);
    }
    if (parser.positionalArguments().size() > 1)
        throw BadOption("only one link can be given");

    LaunchOptions options;
    const auto settings = settingsOf(options);
    if (parser.isSet("settings"))
        readFile(parser.value("settings"), settings);
    else if (const auto usual = QStandardPaths::locate(QStandardPaths::AppConfigLocation, "settings.ini");
             !usual.isEmpty())
        readFile(usual, settings);

    for (const Setting& setting : settings) {
        if (parser.optionNames().contains(setting.key))
            *setting.value = parser.value(setting.key);
        check(setting);
    }

    options.settings.appVersion = QCoreApplication::applicationVersion();
    options.desktop.apiBase = options.settings.apiBase;
    options.desktop.dataFolder = makeDataFolder(parser.value("data-dir"));
    options.desktop.launchLink = parser.positionalArguments().value(0);
    return options;
}

} // namespace app
