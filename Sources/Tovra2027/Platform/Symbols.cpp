/*
 * Renders SVG resources into square pictures and tints them in a second step. Shapes are cached by
 * size, weight and name without the colour, so one rendering serves every tint.
 */
#include "Tovra2027/Platform/Symbols.h"

#include "Tovra2027/Platform/PictureCache.h"
#include "TovraCore/Platform/Text.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace Symbols {

namespace {

QString path(const QString& name) {
    return u":/symbols/%1.svg"_s.arg(name);
}

QImage shape(const QString& name, int pixels, int weight) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFile file(path(name));
    // The blank picture is cached like any other, so the warning does not come with each request.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("No picture for the symbol \"%s\"", qUtf8Printable(name));
        return image;
    }

    // The pictures are filled outlines on a 16-unit square, which a stroke around them makes bolder.
    // The box is widened to leave room for it.
    QByteArray svg = file.readAll();
    // Weight 700 gives a stroke 0.6 units wide, 0.3 of it beyond the outline; the 0.4 margin
    // suffices up to weight 800.
    if (weight > 400) {
        const QByteArray width = QByteArray::number((weight - 400) * 0.002);
        svg.replace("<svg ", R"(<svg stroke="currentColor" stroke-linejoin="round" stroke-width=")" + width + "\" ");
    }
    QSvgRenderer renderer(svg);
    renderer.setViewBox(QRectF(-0.4, -0.4, 16.8, 16.8));
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace

bool exists(const QString& name) {
    return QFile::exists(path(name));
}

QImage image(const QString& name, int pixels, const QColor& color, int weight) {
    static PictureCache<QString> shapes(4 << 20);
    QImage tinted = shapes.get(u"%1 %2 "_s.arg(pixels).arg(weight) + name, [&] { return shape(name, pixels, weight); });
    // Painting detaches `tinted` from the cached shape; SourceIn then keeps its alpha and replaces
    // the colour.
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), color);
    painter.end();
    return tinted;
}

} // namespace Symbols
