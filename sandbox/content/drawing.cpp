#include "content/drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace sandbox {
namespace {

const QColor night("#0B1020");
const QColor raised("#1E2740");

/// A picture being drawn. It is 100 units wide, whatever its size in pixels.
class Canvas : public QPainter {
public:
    explicit Canvas(QSize pixels = {192, 192})
        : _image(pixels, QImage::Format_ARGB32_Premultiplied)
        , _unit(pixels.width() / 100.0)
    {
        _image.fill(Qt::transparent);
        begin(&_image);
        setRenderHint(Antialiasing);
        scale(_unit, _unit);
    }

    QRectF bounds() const { return {0, 0, 100, _image.height() / _unit}; }

    void disc(QPointF centre, qreal radius, const QBrush& brush)
    {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        fillPath(path, brush);
    }

    void label(const QRectF& box, const QString& text, qreal size, const QColor& colour,
               QFont::Weight weight = QFont::ExtraBold, int flags = Qt::AlignCenter)
    {
        write(box, text, QFont("Inter", -1, weight), size, colour, flags);
    }

    void glyph(QPointF centre, qreal size, const Emblem& emblem)
    {
        const QRectF box(centre - QPointF(size, size), QSizeF(size, size) * 2);
        write(box, QChar(static_cast<char16_t>(emblem.glyph)), QFont("Material Icons"), size, emblem.colour,
              Qt::AlignCenter);
    }

    QImage finish()
    {
        end();
        return _image;
    }

private:
    // Text is laid out in pixels: scaled up from a tiny font, its spacing would be uneven.
    void write(const QRectF& box, const QString& text, QFont font, qreal size, const QColor& colour, int flags)
    {
        const QRectF pixels = transform().mapRect(box);
        font.setPixelSize(qRound(size * _unit));
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        save();
        resetTransform();
        setFont(font);
        setPen(colour);
        drawText(pixels, flags, text);
        restore();
    }

    QImage _image;
    qreal _unit;
};

QLinearGradient fade(const QRectF& area, const QColor& from, const QColor& to)
{
    QLinearGradient gradient(area.topRight(), area.bottomLeft());
    gradient.setStops({{0, from}, {1, to}});
    return gradient;
}

QColor thinned(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

QPainterPath shield()
{
    QPainterPath path({50, 4});
    path.quadTo(68, 14, 90, 14);
    path.lineTo(90, 48);
    path.cubicTo(90, 74, 70, 88, 50, 97);
    path.cubicTo(30, 88, 10, 74, 10, 48);
    path.lineTo(10, 14);
    path.quadTo(32, 14, 50, 4);
    return path;
}

/// A glyph in rings of its own colour, on a night sky.
void paintHalo(Canvas& canvas, QPointF centre, qreal size, const Emblem& emblem)
{
    canvas.fillRect(canvas.bounds(), fade(canvas.bounds(), "#26355E", night));
    for (const qreal reach : {1.7, 1.25, 0.8})
        canvas.disc(centre, size * reach, thinned(emblem.colour, 0.09f));
    canvas.glyph(centre, size, emblem);
}

} // namespace

QImage drawCrest(const Club& club)
{
    const QColor colour(club.colour);
    Canvas canvas;
    canvas.fillPath(shield(), fade(canvas.bounds(), colour.lighter(115), colour.darker(170)));
    canvas.setClipPath(shield());
    canvas.fillRect(QRectF(0, 44, 100, 26), thinned(night, 0.55f));
    canvas.setClipping(false);
    canvas.strokePath(shield(), QPen(colour.lighter(165), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    canvas.glyph({50, 29}, 22, {club.sportId == cricketId ? Glyph::Cricket : Glyph::Kabaddi, "#FFFFFF"});
    canvas.label({0, 44, 100, 26}, club.shortName, 22, Qt::white);
    return canvas.finish();
}

QImage drawShirt(const Player& player)
{
    QPainterPath shirt({39, 22});
    shirt.quadTo(50, 32, 61, 22);
    for (const QPointF corner :
         {QPointF(73, 26), {85, 43}, {74, 51}, {69, 45}, {69, 80}, {31, 80}, {31, 45}, {26, 51}, {15, 43}, {27, 26}})
        shirt.lineTo(corner);
    shirt.closeSubpath();

    const QColor colour(player.club->colour);
    Canvas canvas;
    canvas.disc({50, 50}, 50, raised.lighter(125));
    canvas.fillPath(shirt, fade(canvas.bounds(), colour.lighter(115), colour.darker(150)));
    canvas.strokePath(shirt, QPen(colour.lighter(160), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    canvas.label({30, 36, 40, 36}, QString::number(player.shirtNumber), 23, Qt::white);
    return canvas.finish();
}

QImage drawAvatar(int userId)
{
    // Steps of the golden angle keep neighbouring ids far apart in hue.
    const int hue = userId % 360 * 137 % 360;
    const QColor figure = QColor::fromHsl(hue, 200, 228);
    Canvas canvas;
    canvas.disc({50, 50}, 50, fade(canvas.bounds(), QColor::fromHsl(hue, 150, 135), QColor::fromHsl(hue, 150, 65)));
    canvas.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    canvas.disc({50, 39}, 17, figure);
    canvas.disc({50, 96}, 34, figure);
    return canvas.finish();
}

QImage drawIcon(const Emblem& emblem)
{
    Canvas canvas;
    canvas.glyph({50, 50}, 96, emblem);
    return canvas.finish();
}

QImage drawBadge(const Emblem& emblem)
{
    Canvas canvas;
    canvas.disc({50, 50}, 50, thinned(emblem.colour, 0.18f));
    canvas.glyph({50, 50}, 54, emblem);
    return canvas.finish();
}

QImage drawCover(const Emblem& emblem)
{
    Canvas canvas({640, 400});
    paintHalo(canvas, canvas.bounds().center(), 28, emblem);
    return canvas.finish();
}

QImage drawBanner(const Banner& banner)
{
    const int centredLines = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    Canvas canvas({720, 720});
    paintHalo(canvas, {50, 32}, 26, banner.emblem);
    canvas.label({4, 60, 92, 12}, banner.headline, 8, Qt::white);
    canvas.label({10, 73, 80, 14}, banner.text, 4.4, "#C9D4E5", QFont::Medium, centredLines);
    canvas.label({0, 90, 100, 6}, "SANDBOX · PLAY MONEY", 2.8, banner.emblem.colour);
    return canvas.finish();
}

} // namespace sandbox
