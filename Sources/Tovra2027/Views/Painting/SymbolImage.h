#pragma once

#include "Tovra2027/Views/Painting/PictureItem.h"

#include <QColor>

/// A tinted symbol, as large as it would stand in a text of `size`, centred in the item.
class SymbolImage : public PictureItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString name MEMBER m_name NOTIFY lookChanged)
    Q_PROPERTY(double size MEMBER m_size NOTIFY lookChanged)
    Q_PROPERTY(int weight MEMBER m_weight NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)

public:
    explicit SymbolImage(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    Painting painting() const override;
    QSGNode* node(const QImage& picture) override;

private:
    int side() const { return qRound(m_size * 1.15); }

    QString m_name;
    double m_size = 13;
    int m_weight = 400;
    QColor m_color;
};
