#include "sandbox.h"

#include "accounts/sessions.h"
#include "demo/maintenance.h"
#include "demo/seed.h"
#include "game/contests.h"
#include "kyc/kyc.h"
#include "routes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sandbox {
namespace {

/// The list of the reply, `data` or the list in it, made as long as asked by repeating its rows.
Reply lengthened(const Reply& reply, const Host::Rows& asked)
{
    const int rows = asked.count;
    QJsonObject whole = QJsonDocument::fromJson(reply.body).object();
    const auto stretch = [rows](const QJsonArray& list) {
        QJsonArray longer;
        for (int row = 0; !list.isEmpty() && row < rows; ++row)
            longer.append(list[row % list.size()]);
        return longer;
    };
    if (whole["data"].isArray()) {
        whole["data"] = stretch(whole["data"].toArray());
    } else if (QJsonObject data = whole["data"].toObject(); !data.isEmpty()) {
        QString longest = asked.field;
        for (auto field = data.begin(); asked.field.isEmpty() && field != data.end(); ++field)
            if (field->isArray() && (longest.isEmpty() || field->toArray().size() > data[longest].toArray().size()))
                longest = field.key();
        if (!data[longest].isArray())
            return reply;
        data[longest] = stretch(data[longest].toArray());
        whole["data"] = data;
    } else {
        return reply;
    }
    return {reply.contentType, QJsonDocument(whole).toJson(QJsonDocument::Compact), reply.status, reply.location};
}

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
    , _host{_listener.baseUrl(), QDir(options.dataDir).absolutePath(), options.linkProgram, options.linkArguments}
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
        for (const auto& [path, rows] : world.host.rowsOfPath.asKeyValueRange())
            if (request.path.endsWith('/' + path) && reply.contentType == "application/json")
                return lengthened(reply, rows);
        return reply;
    } catch (const Refusal& refusal) {
        return match->area.refuse(refusal.message);
    }
}

} // namespace sandbox
