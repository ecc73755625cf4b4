#include "Tovra2027/Views/Theme/SymbolImage.h"

#include "Tovra2027/Platform/Symbols.h"

#include <QPainter>
#include <QQuickWindow>

SymbolImage::SymbolImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(side(), side());
    connect(this, &SymbolImage::lookChanged, this, [this] {
        setImplicitSize(side(), side());
        update();
    });
}

void SymbolImage::paint(QPainter* painter) {
    if (m_name.isEmpty())
        return;
    const double scale = window()->effectiveDevicePixelRatio();
    const QRect target(qRound(width() - side()) / 2, qRound(height() - side()) / 2, side(), side());
    painter->drawImage(target, Symbols::image(m_name, qRound(side() * scale), m_color, m_weight));
}
