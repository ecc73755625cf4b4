#include "Tovra2027/Views/Style/Theme.h"

#include "TovraCore/Platform/Text.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

namespace {

/// Every label asks for the line height of its font, and a screen has only a few fonts. Main thread only.
QHash<QFont, int>& lineHeights() {
    static QHash<QFont, int> heights;
    return heights;
}

} // namespace

Theme::Theme(const ColorScheme& scheme) : m_scheme(scheme) {
    connect(&scheme, &ColorScheme::changed, this, &Theme::schemeChanged);
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [] { lineHeights().clear(); });
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    return new Theme(qobject_cast<ScreenEngine*>(engine)->colorScheme());
}

QFont Theme::font(double size, int weight, Design design, bool simplified, double tracking, bool struckOut) {
    // Left to its fallback, Qt picks the Japanese forms of the characters.
    const QString chinese =
        (design == Serif ? u"Noto Serif CJK "_s : u"Noto Sans CJK "_s) + (simplified ? u"SC"_s : u"TC"_s);
    QFont font;
    font.setFamilies(design == Rounded ? QStringList{u"Quicksand"_s, chinese} : QStringList{chinese});
    font.setPixelSize(qRound(size));
    // The Chinese families come in two weights; naming those keeps Qt from loading each of them twice.
    font.setWeight(weight >= QFont::DemiBold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStrikeOut(struckOut);
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

int Theme::naturalLineHeight(const QFont& font) {
    auto known = lineHeights().constFind(font);
    if (known == lineHeights().cend())
        known = lineHeights().insert(font, qCeil(QFontMetricsF(font).height()));
    return *known;
}

int Theme::baselineDrop(const QFont& font, const QString& text) {
    if (std::ranges::none_of(text, [](QChar character) { return character.script() == QChar::Script_Han; }))
        return 0;
    QFont chinese = font;
    chinese.setFamilies({font.families().constLast()});
    return qRound(QFontMetricsF(chinese).ascent()) - qRound(QFontMetricsF(font).ascent());
}
