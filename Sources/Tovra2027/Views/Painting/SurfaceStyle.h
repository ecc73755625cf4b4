#pragma once

#include <QColor>
#include <QImage>

/// The look of a `Surface`, in logical pixels.
struct SurfaceStyle {
    QColor fill;
    double radius = 0;
    QColor stroke;
    double strokeWidth = 0;
    QColor shadow;
    double shadowRadius = 0;
    double shadowOffset = 0;

    /// How far the shadow reaches outside the shape.
    int margin() const;
    /// How far inside the shape its corners and their shadows end. Beyond, every row or column is like the next.
    int cornerSize() const;

    /// A shape of `size` with `margin()` around it, at `scale` pixels to the logical pixel.
    /// Pictures are kept, so that surfaces which look alike are painted once.
    QImage picture(QSize size, double scale) const;
};
