/*
 * Ties each member of a plain record to a named column; since the record has no id, a new list is
 * matched by position.
 */
#pragma once

#include "Tovra2027/Views/Model/RowModel.h"

#include <QColor>

struct Stat {
    QString icon;
    QString label;
    QString value;
    QString caption;
    QColor tint;
};

/// The model for a set of `StatCard`s.
class StatRows : public RowModel<Stat> {
public:
    StatRows()
        : RowModel{
              {"icon", &Stat::icon},       {"label", &Stat::label}, {"value", &Stat::value},
              {"caption", &Stat::caption}, {"tint", &Stat::tint},
          } {}
};
