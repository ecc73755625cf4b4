#pragma once

#include "Tovra2027/Views/Style/Palette.h"

#include <array>

/// The colours by which the legend and the badges tell the plan's phases apart.
namespace PlanPhases {

struct Phase {
    QStringView name;
    QColor color;
};

inline constexpr std::array<Phase, 5> legend{{
    {u"基礎建構", Palette::blue},
    {u"真題強化", Palette::purple},
    {u"主客融合", Palette::orange},
    {u"客觀衝刺", Palette::crimson},
    {u"主觀衝刺", Palette::gold},
}};

inline QColor phaseColor(QStringView name) {
    const auto* const found = std::ranges::find(legend, name, &Phase::name);
    return found == legend.end() ? Palette::gold : found->color;
}

} // namespace PlanPhases
