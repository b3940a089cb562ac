#include "platform/background.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

/// What waits to be taken apart, on the GUI thread. It goes with the application.
class Dropping : public QObject {
public:
    explicit Dropping(QObject* parent)
        : QObject(parent)
    {
        _soon.setSingleShot(true);
        _soon.setInterval(1s);
        connect(&_soon, &QTimer::timeout, this, [this] {
            QThreadPool::globalInstance()->start([kept = std::make_shared<decltype(_kept)>(std::move(_kept))] {
                kept->clear();
                giveBackFreedMemory();
            });
            _kept = {};
        });
    }

    void keep(std::shared_ptr<void> value)
    {
        _kept.push_back(std::move(value));
        // Not put off again by a later reply, so that a stream of them is still taken apart.
        if (!_soon.isActive())
            _soon.start();
    }

private:
    std::vector<std::shared_ptr<void>> _kept;
    QTimer _soon;
};

} // namespace

void dropSoonOffThread(std::shared_ptr<void> kept)
{
    static QPointer<Dropping> dropping;
    if (!dropping)
        dropping = new Dropping(QCoreApplication::instance());
    dropping->keep(std::move(kept));
}
