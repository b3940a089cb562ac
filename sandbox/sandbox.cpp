#include "sandbox.h"

#include "accounts/sessions.h"
#include "demo/maintenance.h"
#include "demo/seed.h"
#include "game/contests.h"
#include "kyc/kyc.h"
#include "routes.h"

#include <QFile>

namespace sandbox {
namespace {

Database openDatabase(const QDir& folder)
{
    try {
        if (!folder.mkpath("."))
            throw std::runtime_error("it cannot be created");
        return Database(folder.filePath("sandbox.sqlite"));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            QString("cannot use the folder %1: %2").arg(folder.path(), error.what()).toStdString());
    }
}

void createTables(Database& db)
{
    QFile schema(":/schema.sql");
    schema.open(QIODevice::ReadOnly);
    for (const QByteArray& statement : schema.readAll().split(';')) {
        if (!statement.trimmed().isEmpty())
            db.run(statement.constData());
    }
}

/// Nothing runs between requests: whatever has fallen due since the last one happens now.
void catchUp(const World& world)
{
    Transaction transaction(world.db);
    fillSchedule(world);
    settleContests(world);
    reviewKyc(world);
    transaction.commit();
}

} // namespace

Sandbox::Sandbox(const Options& options)
    : _listener(options.port, [this](const Request& request) { return respond(request); })
    , _host{_listener.baseUrl(), QDir(options.dataDir).absolutePath(), options.linkProgram, options.linkArguments, {}}
    , _db(openDatabase(_host.dataDir))
{
    for (const auto add :
         {addSignInRoutes,      addProfileRoutes,     addGamingControlRoutes, addReferralRoutes, addContactRoutes,
          addKycRoutes,         addCashRoutes,        addTaxRoutes,           addLadderRoutes,   addKeyShopRoutes,
          addHistoryRoutes,     addLeaderboardRoutes, addMatchRoutes,         addTeamRoutes,     addContestRoutes,
          addLiveRoutes,        addComparisonRoutes,  addHomeRoutes,          addNewsRoutes,     addNotificationRoutes,
          addInformationRoutes, addPictureRoutes,     addReleaseRoutes,       addTicketRoutes,   addGatewayRoutes,
          addDigiLockerRoutes,  addOAuthRoutes,       addShortLinkRoutes,     addControlRoutes})
        add(_router);

    Transaction transaction(_db);
    if (_db.count("SELECT COUNT(*) FROM sqlite_master") == 0) {
        createTables(_db);
        seed(World::present(_db, _host));
    }
    setDemoPassword(World::present(_db, _host), options.demoPassword);
    transaction.commit();
}

Reply Sandbox::respond(const Request& request)
{
    try {
        const World world = World::present(_db, _host);
        catchUp(world);
        return dispatch(world, request);
    } catch (const std::exception& error) {
        qWarning("%s %s failed: %s", request.method.constData(), qUtf8Printable(request.path), error.what());
        return refused("The sandbox ran into an error.", HttpStatus::ServerError);
    }
}

Reply Sandbox::dispatch(const World& world, const Request& request) const
{
    const auto match = _router.find(request);
    if (!match)
        return refused("There is no such endpoint.", HttpStatus::NotFound);

    int userId = 0;
    if (match->area.access != Area::Access::Outside) {
        if (const auto notice = maintenanceNotice(world))
            return *notice;
        userId = userOfToken(world, request.bearerToken);
        const bool isGuest = request.bearerToken.isEmpty() && match->area.access == Area::Access::Guest;
        if (userId == 0 && !isGuest)
            return refused("Unauthenticated.", HttpStatus::Unauthorized);
    }

    try {
        Transaction transaction(world.db);
        const Reply reply = match->handler({world, request, match->arguments, userId});
        transaction.commit();
        return reply;
    } catch (const Refusal& refusal) {
        return match->area.refuse(refusal.message);
    }
}

} // namespace sandbox
