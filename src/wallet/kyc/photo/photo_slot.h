#pragma once

#include "core/screen.h"

namespace wallet {

/// A button that lets the user pick and crop a photo, and keeps it until it is cleared. A pick or a crop that is
/// given up changes nothing.
class PhotoSlot : public ui::Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    /// The crop, at a size for showing.
    UI_CONTROL(ui::Image, photo)

public:
    PhotoSlot(core::Screen* owner, const char* name);

    /// What the button reads without a photo, and with one.
    void setLabels(const QString& empty, const QString& filled);
    /// The crop as the text that is sent; empty without one.
    const QString& imageBase64() const { return _imageBase64; }
    void clear() { keep({}, {}); }

signals:
    void cropped();

private:
    void crop(const QString& path);
    void keep(const QString& base64Image, const QImage& texture);

    core::Screen& _owner;
    QString _emptyLabel;
    QString _filledLabel;
    QString _imageBase64;
};

} // namespace wallet
