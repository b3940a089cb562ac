#include "platform/desktop/package_installer.h"

#include "platform/desktop/call.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

using namespace std::chrono_literals;

namespace desktop {
namespace {

constexpr auto patience = 60s;
constexpr auto cannotCheck = "The package's signature cannot be checked.";

/// Every signer has to be ours: a certificate's name is printed too, and can be made to look like a digest line.
bool isSignedOnlyWith(const QString& certificate, const QString& report)
{
    static const QRegularExpression digestLine(R"(^Signer .*certificate SHA-256 digest: (\w+)$)",
                                               QRegularExpression::MultilineOption);
    QStringList signers;
    for (const QRegularExpressionMatch& line : digestLine.globalMatch(report))
        signers << line.captured(1);
    return !signers.isEmpty() && signers.count(certificate) == signers.size();
}

QString refusalOf(QProcess& apksigner, const QString& certificate)
{
    if (apksigner.exitStatus() != QProcess::NormalExit)
        return cannotCheck;
    if (apksigner.exitCode() != 0)
        return "The package is damaged.";
    if (!isSignedOnlyWith(certificate, apksigner.readAllStandardOutput()))
        return "The package is not signed by Fantasy Vornik.";
    return {};
}

/// Ends quietly, where `QProcess` would warn of being destroyed while it runs.
class Tool final : public QProcess {
public:
    using QProcess::QProcess;
    ~Tool() override
    {
        disconnect();
        kill();
        waitForFinished();
    }
};

} // namespace

PackageInstaller::PackageInstaller(const QString& certificateSha256)
    : _certificate(certificateSha256.trimmed().toLower().remove(':'))
{
}

Hold PackageInstaller::verify(const QString& path, Done done)
{
    _verified.clear();
    if (_certificate.isEmpty())
        return answerSoon(std::bind_front(std::move(done), cannotCheck));

    auto* call = new Call(_calls);
    const auto conclude = [=, this](const QString& refusal) {
        call->answer([=, this] {
            _verified = refusal.isEmpty() ? path : QString();
            done(refusal);
        });
    };
    auto* apksigner = new Tool(call);
    QObject::connect(apksigner, &QProcess::finished, call,
                     [=, this] { conclude(refusalOf(*apksigner, _certificate)); });
    QObject::connect(apksigner, &QProcess::errorOccurred, call, [=] { conclude(cannotCheck); });
    QTimer::singleShot(patience, call, [=] { conclude(cannotCheck); });
    apksigner->start("apksigner", {"verify", "--print-certs", QFileInfo(path).absoluteFilePath()});
    return call->hold();
}

QString PackageInstaller::install(const QString& path)
{
    if (_verified.isEmpty() || path != _verified)
        return "The package has not been checked.";
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        return "No program can install the package.";
    return {};
}

} // namespace desktop
