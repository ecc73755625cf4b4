#include "Tovra2027/Views/Style/LabelStyle.h"

#include "Tovra2027/Views/Style/Theme.h"

#include <QMetaProperty>
#include <QQuickItem>

namespace {

/// The properties of `Text` that a style reads and sets, looked up once.
struct TextProperties {
    QMetaProperty font, lineHeight, topPadding, bottomPadding, text;

    static const TextProperties& of(const QObject& label) {
        static const TextProperties properties = [&] {
            const QMetaObject* type = label.metaObject();
            while (qstrcmp(type->className(), "QQuickText") != 0)
                type = type->superClass();
            const auto property = [type](const char* name) { return type->property(type->indexOfProperty(name)); };
            return TextProperties{property("font"), property("lineHeight"), property("topPadding"),
                                  property("bottomPadding"), property("text")};
        }();
        return properties;
    }
};

} // namespace

void LabelStyle::componentComplete() {
    auto* label = qobject_cast<QQuickItem*>(parent());
    if (!label || !label->inherits("QQuickText"))
        return;
    apply();
    connect(this, &LabelStyle::changed, this, &LabelStyle::apply);

    // Asked before its first layout, a text measures its natural width in that layout, and not in a second one
    // when its Layout asks.
    label->implicitWidth();
}

void LabelStyle::apply() {
    QObject* label = parent();
    const TextProperties& properties = TextProperties::of(*label);
    const QFont font = Theme::font(m_size, m_weight, Theme::Design(m_design), m_simplified, m_tracking, m_struckOut);

    // The padding trims the font's loose line to the theme's, and the spacing from below the last line.
    const int tightLine = Theme::lineHeight(m_size);
    const int fontLine = Theme::naturalLineHeight(font);
    const double lineHeight = tightLine + m_lineSpacing;
    const bool rounded = m_design == Theme::Rounded;
    const int drop = rounded ? Theme::baselineDrop(font, properties.text.read(label).toString()) : 0;
    const double top = std::floor((tightLine - fontLine) / 2.0) - drop;

    properties.font.write(label, font);
    properties.lineHeight.write(label, lineHeight);
    properties.topPadding.write(label, top);
    properties.bottomPadding.write(label, tightLine - std::max<double>(fontLine, lineHeight) - top);

    // Only a rounded figure's padding depends on its words.
    if (rounded && !std::exchange(m_followsText, true)) {
        static const QMetaMethod reapply = staticMetaObject.method(staticMetaObject.indexOfSlot("apply()"));
        connect(label, properties.text.notifySignal(), this, reapply);
    }
}
