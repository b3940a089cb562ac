#include "content/pictures.h"

#include "base/secrets.h"
#include "content/drawing.h"
#include "content/news.h"
#include "content/notifications.h"
#include "routes.h"

#include <QBuffer>
#include <QCache>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace sandbox {
namespace {

const QMap<Art, QString> artNames = {
    {Art::Crest, "crest"}, {Art::Player, "player"}, {Art::Avatar, "avatar"}, {Art::Sport, "sport"},
    {Art::Topic, "topic"}, {Art::Banner, "banner"}, {Art::News, "news"},
};

const char* const noSuchPicture = "Picture not found.";

Emblem emblemOf(Topic topic)
{
    switch (topic) {
    case Topic::Account:
        return {Glyph::Shield, "#8FB4FF"};
    case Topic::Money:
        return {Glyph::Wallet, "#4ADE9B"};
    case Topic::Keys:
        return {Glyph::Key, "#E8A474"};
    case Topic::Contest:
        return {Glyph::Trophy, "#F9B736"};
    }
    throw Refusal{noSuchPicture};
}

QImage draw(Art art, int id)
{
    switch (art) {
    case Art::Crest:
        return drawCrest(clubWithId(id));
    case Art::Player:
        return drawShirt(playerWithId(id));
    case Art::Avatar:
        return drawAvatar(id);
    case Art::Sport:
        return drawIcon({sportWithId(id).id == cricketId ? Glyph::Cricket : Glyph::Kabaddi, "#FFFFFF"});
    case Art::Topic:
        return drawBadge(emblemOf(static_cast<Topic>(id)));
    case Art::Banner:
        return drawBanner(bannerWithId(id));
    case Art::News:
        return drawCover(articleWithId(id).emblem);
    }
    throw Refusal{noSuchPicture};
}

/// A picture never changes, and drawing and packing one took from 4 ms (an avatar) to 70 ms (a news cover), while
/// every request behind it waited: each is packed once and kept, up to a bound.
Reply servePicture(const Call& call)
{
    static const QRegularExpression fileName(R"(\A([a-z]+)-([0-9]{1,9})\.png\z)");
    static QCache<QString, QByteArray> packed(32 << 20);
    const QRegularExpressionMatch name = fileName.match(call.arguments[0]);
    const QList<Art> art = artNames.keys(name.captured(1));
    require(!art.isEmpty(), noSuchPicture);

    if (const QByteArray* kept = packed.object(name.captured(0)))
        return {"image/png", *kept};
    QBuffer file;
    draw(art.first(), name.captured(2).toInt()).save(&file, "PNG");
    packed.insert(name.captured(0), new QByteArray(file.data()), file.data().size());
    return {"image/png", file.data()};
}

/// Refuses anything but a photograph's format: a browser would run the script in an SVG.
QMimeType typeOfUpload(const QByteArray& picture)
{
    const QMimeType type = QMimeDatabase().mimeTypeForData(picture);
    const QStringList allowed = {"image/jpeg", "image/png", "image/webp", "image/heif"};
    require(allowed.contains(type.name()), "Please select a valid image format.");
    return type;
}

Reply serveUpload(const Call& call)
{
    const QString& name = call.arguments[0];
    const QByteArray picture = call.db
                                   .rowOr(noSuchPicture,
                                          "SELECT photo FROM users WHERE photo_name = ? "
                                          "UNION ALL SELECT attachment FROM tickets WHERE attachment_name = ?",
                                          {name, name})
                                   .bytes("photo");
    return {typeOfUpload(picture).name().toLatin1(), picture};
}

} // namespace

QString pictureUrl(const World& world, Art art, int id)
{
    return world.url(QString("/pictures/%1-%2.png").arg(artNames[art]).arg(id));
}

QString nameUpload(const QByteArray& picture)
{
    return randomCode(24) + '.' + typeOfUpload(picture).preferredSuffix();
}

QString uploadUrl(const World& world, const QString& name)
{
    return world.url("/uploads/" + name);
}

void addPictureRoutes(Router& router)
{
    router.services.get("pictures/{}", servePicture);
    router.services.get("uploads/{}", serveUpload);
}

} // namespace sandbox
