#pragma once

#include <QColor>
#include <QImage>

/// The pictures behind symbol names such as "checkmark.circle.fill". Symbols.txt lists them.
namespace Symbols {

bool exists(const QString& name);

/// A square picture of `pixels` a side. A weight above regular (400) thickens its lines.
QImage image(const QString& name, int pixels, const QColor& color, int weight = 400);

} // namespace Symbols
