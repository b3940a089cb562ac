#include "wallet/kyc/photo/photo_slot.h"

#include "core/util/utils.h"
#include "wallet/kyc/photo/my_cropper.h"

namespace wallet {

PhotoSlot::PhotoSlot(core::Screen* owner, const char* name)
    : Button(owner, name)
    , _owner(*owner)
{
    onClick([this] {
        core::Utils::instance->GetImageFromGallery(_owner, [this](const QString& path, Hold) { crop(path); });
    });
}

void PhotoSlot::setLabels(const QString& empty, const QString& filled)
{
    _emptyLabel = empty;
    _filledLabel = filled;
    keep(_imageBase64, photo.picture());
}

void PhotoSlot::crop(const QString& path)
{
    const auto ended = [this](bool success, const QString& base64Image, const QImage& texture) {
        if (!success)
            return;
        keep(base64Image, texture);
        emit cropped();
    };
    MyCropper::instance->LoadTextureFromPath(_owner, path, ended);
}

void PhotoSlot::keep(const QString& base64Image, const QImage& texture)
{
    _imageBase64 = base64Image;
    photo.picture = texture;
    text = base64Image.isEmpty() ? _emptyLabel : _filledLabel;
}

} // namespace wallet
