#include "platform/desktop/local_push.h"

#include "platform/desktop/call.h"
#include "platform/desktop/random_text.h"

#include <QFile>

namespace desktop {
namespace {

/// A missing or damaged token is replaced. Empty when the new one cannot be kept.
QString keptToken(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner))
        return {};
    const QByteArray fresh = randomText();
    const QByteArray kept = file.read(fresh.size() + 1);
    if (kept.size() == fresh.size() && QByteArray::fromHex(kept).toHex() == kept)
        return kept;
    return file.resize(0) && file.write(fresh) == fresh.size() && file.flush() ? fresh : QByteArray();
}

} // namespace

LocalPush::LocalPush(QString tokenPath)
    : _tokenPath(std::move(tokenPath))
{
}

Hold LocalPush::checkDependencies(std::function<void(const QString&)> done)
{
    return answerSoon(std::bind_front(std::move(done), QString()));
}

Hold LocalPush::fetchToken(std::function<void(const QString&)> done)
{
    return answerSoon(std::bind_front(std::move(done), keptToken(_tokenPath)));
}

} // namespace desktop
