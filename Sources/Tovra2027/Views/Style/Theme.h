#pragma once

#include "Tovra2027/Platform/ScreenEngine.h"
#include "Tovra2027/Views/Style/Palette.h"

#include <QFont>

/// The colours and fonts of every screen.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ isDark NOTIFY schemeChanged)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor cardBackground READ cardBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor NOTIFY schemeChanged)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY schemeChanged)
    Q_PROPERTY(QColor insetBackground READ insetBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor fieldBackground READ fieldBackground NOTIFY schemeChanged)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY schemeChanged)

    Q_PROPERTY(QColor navy READ navy CONSTANT)
    Q_PROPERTY(QColor navyDeep READ navyDeep CONSTANT)
    Q_PROPERTY(QColor navySoft READ navySoft CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor goldBright READ goldBright CONSTANT)
    Q_PROPERTY(QColor crimson READ crimson CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor purple READ purple CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)

public:
    enum Design { Sans, Serif, Rounded };
    Q_ENUM(Design)

    static Theme* create(QQmlEngine* engine, QJSEngine*);

    bool isDark() const { return m_scheme.isDark(); }

    QColor pageBackground() const { return isDark() ? 0x0C1422 : 0xF5F0E6; }
    QColor cardBackground() const { return isDark() ? 0x131E30 : 0xFFFCF5; }
    QColor strokeColor() const { return isDark() ? 0x26344C : 0xE5DAC7; }
    QColor primaryText() const { return isDark() ? 0xF2EDE2 : 0x1D2637; }
    QColor secondaryText() const { return isDark() ? 0xA7B2C5 : 0x6E685D; }
    QColor insetBackground() const { return isDark() ? 0x18263B : 0xFBF6EC; }
    QColor fieldBackground() const { return isDark() ? 0x0F1929 : 0xF0E8D9; }
    /// A gold that stands out 3:1 from every background a control lies on, the paper ones and the sidebar's navy:
    /// the palette's gold reaches only 1.9:1 on the light scheme's paper.
    QColor focusRing() const { return isDark() ? Palette::gold : QColor(0x9A7A36); }

    static QColor navy() { return Palette::navy; }
    static QColor navyDeep() { return Palette::navyDeep; }
    static QColor navySoft() { return Palette::navySoft; }
    static QColor gold() { return Palette::gold; }
    static QColor goldBright() { return Palette::goldBright; }
    static QColor crimson() { return Palette::crimson; }
    static QColor green() { return Palette::green; }
    static QColor blue() { return Palette::blue; }
    static QColor purple() { return Palette::purple; }
    static QColor orange() { return Palette::orange; }

    /// `size` is in logical pixels. Law texts are `simplified` Chinese, whose glyphs and punctuation differ.
    Q_INVOKABLE static QFont font(double size, int weight = QFont::Normal, Theme::Design design = Sans,
                                  bool simplified = false, double tracking = 0, bool struckOut = false);

    /// The height of one line of text, without line spacing. The fonts' own lines are far looser.
    Q_INVOKABLE static int lineHeight(double size) { return qRound(size * 1.25); }
    /// The height that the font would give a line.
    Q_INVOKABLE static int naturalLineHeight(const QFont& font);
    /// How far the Chinese characters in `text` push down the baseline of a rounded line.
    static int baselineDrop(const QFont& font, const QString& text);

signals:
    void schemeChanged();

private:
    explicit Theme(const ColorScheme& scheme);

    const ColorScheme& m_scheme;
};
