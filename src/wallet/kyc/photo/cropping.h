#pragma once

#include <QImage>

/// A region is given in parts of its picture's width and height, from 0 to 1.
namespace wallet {

inline constexpr QRectF wholePicture{0, 0, 1, 1};

/// `region` after its `edges` were dragged by `distance`; with no edge it moves as a whole. It stays within the
/// picture and never collapses.
QRectF dragged(QRectF region, Qt::Edges edges, QPointF distance);

/// The pixels of `region`; at least one.
QImage cropOf(const QImage& picture, const QRectF& region);
/// A copy in sRGB that holds nothing but pixels, with white where the picture is transparent.
QImage duplicateTexture(const QImage& picture);
/// The picture as a JPEG data text; empty when it cannot be encoded.
QString TextureToBase64String(const QImage& picture);
/// The picture at no more than the size that a screen can show.
QImage previewOf(const QImage& picture);

} // namespace wallet
