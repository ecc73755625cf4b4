/*
 * Names the sections and their texts, which are paired by position: enum and array must keep the
 * same order.
 */
#pragma once

#include "TovraCore/Platform/RawValue.h"

#include <array>

/// In the order of the sidebar.
enum class AppSection { dashboard, objective, subjective, knowledge, past, plan, updates, settings };
template <>
inline constexpr auto rawValues<AppSection> =
    std::array{"dashboard", "objective", "subjective", "knowledge", "past", "plan", "updates", "settings"};
