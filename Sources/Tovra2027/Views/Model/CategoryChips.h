#pragma once

#include "TovraCore/Platform/Text.h"

#include <QStringList>

/// The chips that narrow a screen to one category of subjects. The first stands for all of them.
namespace CategoryChips {

inline QStringList titles() {
    return {u"全部"_s, u"核心"_s, u"理論法"_s, u"小法"_s};
}

inline bool admits(int chip, const QString& category) {
    return chip == 0 || titles().value(chip) == category;
}

} // namespace CategoryChips
