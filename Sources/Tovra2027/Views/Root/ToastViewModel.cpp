/*
 * Keeps the latest toast and derives its symbol and tint from its kind.
 */
#include "Tovra2027/Views/Root/ToastViewModel.h"

#include "Tovra2027/Views/Style/Palette.h"

namespace {

struct Look {
    QStringView symbol;
    QColor tint;
};

const Look& look(ToastMessage::Kind kind) {
    static constexpr std::array<Look, 3> looks{{
        {u"info.circle.fill", Palette::blue},
        {u"checkmark.circle.fill", Palette::green},
        {u"exclamationmark.triangle.fill", Palette::orange},
    }};
    // The kind is the index, so the table must follow the order of ToastMessage::Kind.
    return looks[static_cast<std::size_t>(kind)];
}

} // namespace

QString ToastViewModel::symbol() const {
    return look(m_message.kind).symbol.toString();
}

QColor ToastViewModel::tint() const {
    return look(m_message.kind).tint;
}

void ToastViewModel::update() {
    // When the toast is gone, the old message stays. One equal to the last is not announced again.
    if (const auto& toast = app().toast(); toast && *toast != m_message) {
        m_message = *toast;
        emit arrived();
    }
}
