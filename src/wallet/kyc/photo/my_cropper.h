#pragma once

#include "core/screen.h"

#include <QRectF>

namespace wallet {

/// Lets the user crop a picked picture, and turns the crop into the text that is sent. Forms use it through a
/// `PhotoSlot`.
class MyCropper : public core::Screen, public scene::Single<MyCropper> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Image, preview)
    /// In parts of the picture's width and height.
    UI_PROPERTY(QRectF, region, QRectF())
    UI_CONTROL(ui::Button, Button_Crop)
    UI_CONTROL(ui::Button, Button_Cancel)

public:
    /// `texture` is the crop at a size for showing.
    using LoadTextureCallback = std::function<void(bool success, const QString& base64Image, const QImage& texture)>;

    explicit MyCropper(const core::Context& context);

    /// Loads, crops and encodes under the loading background, as one task of `owner`. A file that is no picture and
    /// a cancelled crop both fail.
    scene::Task LoadTextureFromPath(core::Screen& owner, const QString& path, LoadTextureCallback callback);

    Q_INVOKABLE void beginDrag() { _dragStart = region(); }
    /// `distance` counts from where the drag began; with no `Qt::Edges` the whole region moves.
    Q_INVOKABLE void drag(int edges, QPointF distance);

private:
    void open(const QImage& picture);
    void crop();
    void finish(const QString& base64Image = {}, const QImage& texture = {});
    void reset();

    scene::Task _request;
    LoadTextureCallback _callback;
    QImage _picture;
    QRectF _dragStart;
};

} // namespace wallet
