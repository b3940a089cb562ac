#include "wallet/kyc/photo/my_cropper.h"

#include "core/shell/overlay.h"
#include "platform/background.h"
#include "wallet/kyc/photo/cropping.h"

#include <QFutureWatcher>

namespace wallet {
namespace {

/// The largest texture that every phone can hold.
constexpr int longestSide = 4096;

struct Encoded {
    QString text;
    QImage preview;
};

/// Runs `work` on another thread, and hands its result to `done` unless the tasks of `owner` have ended by then.
template <class Work, class Done>
void offThread(scene::Component& owner, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    const scene::Task task = owner.begin();
    auto* watcher = new QFutureWatcher<Result>(&owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, deliver = task.endingWith(std::move(done))] {
                         watcher->deleteLater();
                         deliver(watcher->result());
                     });
    watcher->setFuture(inBackground(std::move(work)));
}

} // namespace

MyCropper::MyCropper(const core::Context& context)
    : Screen(context, core::Layer::SystemPage)
{
    Button_Crop.onClick([this] { crop(); });
    backRuns(Button_Cancel, [this] { finish(); });
}

scene::Task MyCropper::LoadTextureFromPath(core::Screen& owner, const QString& path, LoadTextureCallback callback)
{
    _request.end();
    _request = owner.begin();
    _request.keep(loading().LoadBg());
    _request.keep(Hold([this] { reset(); }));
    _callback = std::move(callback);
    await([&](auto done) { return device().gallery.load(path, longestSide, done); },
          [this](const QImage& picture) { picture.isNull() ? finish() : open(picture); });
    return _request;
}

void MyCropper::drag(int edges, QPointF distance)
{
    region = dragged(_dragStart, Qt::Edges::fromInt(edges), distance);
}

void MyCropper::open(const QImage& picture)
{
    _picture = picture;
    const auto shrink = [picture] { return duplicateTexture(previewOf(picture)); };
    offThread(*this, shrink, [this](const QImage& small) {
        preview.picture = small;
        region = wholePicture;
        show();
    });
}

void MyCropper::crop()
{
    const auto encode = [picture = _picture, chosen = region()] {
        const QImage copy = duplicateTexture(cropOf(picture, chosen));
        return Encoded{TextureToBase64String(copy), previewOf(copy)};
    };
    hide();
    offThread(*this, encode, [this](const Encoded& encoded) { finish(encoded.text, encoded.preview); });
}

void MyCropper::finish(const QString& base64Image, const QImage& texture)
{
    const LoadTextureCallback callback = std::exchange(_callback, {});
    _request.end();
    const bool success = !base64Image.isEmpty();
    callback(success, base64Image, success ? texture : QImage());
}

void MyCropper::reset()
{
    hide();
    endTasks();
    _callback = {};
    _picture = {};
    preview.picture = QImage();
}

} // namespace wallet
