#pragma once

#include "Tovra2027/Views/Model/RowModel.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <map>

/// As many equal columns as fit, each row as high as its highest cell; a plain list without a minimum width.
/// Inside a scroll area it builds only the rows in view, so it can stand in an ordinary page with any number
/// of them. A delegate gets each column of the model for which it has a property, and `index` if it has that.
class LazyGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Rows* model READ model WRITE setModel REQUIRED)
    Q_PROPERTY(QQmlComponent* delegate MEMBER m_delegate REQUIRED)
    Q_PROPERTY(double minimumColumnWidth MEMBER m_minimumColumnWidth NOTIFY metricsChanged)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY metricsChanged)
    /// What a row counts for until it has been built. A guess near the truth keeps the scroll bar steady.
    Q_PROPERTY(double estimatedRowHeight MEMBER m_estimatedRowHeight NOTIFY metricsChanged)

public:
    explicit LazyGrid(QQuickItem* parent = nullptr);

    Rows* model() const { return m_model; }
    void setModel(Rows* model);

signals:
    void metricsChanged();

protected:
    void updatePolish() override;

private:
    /// The part of the grid that the nearest scroll area shows, from top to bottom.
    std::pair<double, double> visibleSpan();
    void measureRows(int columns);
    QVariantMap values(int index, const QObject& cell) const;
    QQuickItem* createCell(int index);
    void reloadCells();
    void dropCells(const std::function<bool(int index, const QQuickItem& cell)>& unwanted);

    QPointer<Rows> m_model;
    QQmlComponent* m_delegate = nullptr;
    double m_minimumColumnWidth = 0;
    double m_spacing = 0;
    double m_estimatedRowHeight = 100;

    /// By index in the model.
    std::map<int, QQuickItem*> m_cells;
    std::vector<double> m_rowHeights;
    bool m_frameDrawn = false;
    QMetaObject::Connection m_awaitedFrame;
};
