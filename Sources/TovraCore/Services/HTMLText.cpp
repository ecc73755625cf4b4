/*
 * Scans for angle brackets to find tags and elements, and rewrites text by giving such a finder to
 * `replaceAll`. The finders return views into the text they are given, which must outlive them.
 * `plainText` depends on its order: unwanted blocks go first with their contents, block tags then
 * become line feeds, and the remaining tags become spaces. Character references are decoded last,
 * so that a written "&lt;p&gt;" shows up as "<p>" and is not removed as a tag.
 */
#include "TovraCore/Services/HTMLText.h"

#include "TovraCore/Platform/Text.h"

#include <QRegularExpression>

namespace HTMLText {

namespace {

constexpr QStringView removedBlocks[] = {u"script", u"style", u"noscript", u"svg", u"header", u"footer", u"nav"};
constexpr QStringView lineBreakTags[] = {u"p",  u"div", u"li",      u"h1",      u"h2", u"h3", u"h4",
                                         u"h5", u"h6",  u"section", u"article", u"tr", u"br"};

// Replaced one after the other, so that a doubly escaped "&amp;lt;" ends as "<".
constexpr std::pair<QStringView, QStringView> namedReferences[] = {
    {u"&nbsp;", u" "},  {u"&amp;", u"&"},   {u"&lt;", u"<"},     {u"&gt;", u">"},     {u"&quot;", u"\""},
    {u"&#39;", u"'"},   {u"&apos;", u"'"},  {u"&ldquo;", u"“"},  {u"&rdquo;", u"”"},  {u"&lsquo;", u"‘"},
    {u"&rsquo;", u"’"}, {u"&mdash;", u"—"}, {u"&hellip;", u"…"}, {u"&middot;", u"·"},
};

// Each finder returns the first match as a part of `text`, or a null view. A regular expression would start
// again at every later "<" when a tag is never closed; these give up, as no later one can be closed either.

/// The first tag whose inside, from just after its "<", passes `accepts`.
QStringView findTag(QStringView text, auto accepts) {
    // Stopping one short of the end means that `accepts` gets at least one character, which the
    // callers rely on when they call `front()`.
    for (qsizetype start = 0; start + 1 < text.size(); ++start) {
        if (text[start] == u'<' && accepts(text.sliced(start + 1))) {
            const qsizetype end = text.indexOf(u'>', start);
            return end < 0 ? QStringView() : text.sliced(start, end + 1 - start);
        }
    }
    return {};
}

bool isNamed(QStringView inside, QStringView name) {
    return inside.startsWith(name, Qt::CaseInsensitive);
}

QStringView findAnyTag(QStringView text) {
    // An empty "<>" is not taken for a tag and stays in the text.
    return findTag(text, [](QStringView inside) { return inside.front() != u'>'; });
}

QStringView findOpeningOrClosingTag(QStringView text, QStringView name) {
    return findTag(text,
                   [&](QStringView inside) { return isNamed(inside.sliced(inside.front() == u'/' ? 1 : 0), name); });
}

/// From the first opening tag to the nearest closing one, both included.
QStringView findElement(QStringView text, QStringView name) {
    const QStringView opening = findTag(text, [&](QStringView inside) { return isNamed(inside, name); });
    if (opening.isNull())
        return {};
    const QString closingName = u"/%1>"_s.arg(name);
    // The search begins behind the opening tag, but both views lie in the same text, so the result
    // can span from the start of one to the end of the other.
    const QStringView closing =
        findTag({opening.end(), text.end()}, [&](QStringView inside) { return isNamed(inside, closingName); });
    return closing.isNull() ? QStringView() : QStringView(opening.begin(), closing.end());
}

QStringView findLiteral(QStringView text, QStringView literal) {
    const qsizetype start = text.indexOf(literal);
    return start < 0 ? QStringView() : text.sliced(start, literal.size());
}

// `find` must return a part of the view it is given, and not an empty one, or the loop would not
// advance. The search goes on behind each match and never looks at replacements, so "&amp;amp;"
// becomes "&amp;" in one call.
QString replaceAll(QStringView text, QStringView replacement, auto find) {
    QString result;
    result.reserve(text.size());
    for (QStringView match = find(text); !match.isNull(); match = find(text)) {
        result.append(QStringView(text.begin(), match.begin())).append(replacement);
        text = {match.end(), text.end()};
    }
    return result.append(text);
}

QString decodeNumericReferences(const QString& text) {
    // The possessive `++` does not retry with fewer digits when the semicolon is missing.
    static const QRegularExpression reference(u"&#(x?)([0-9A-Fa-f]++);"_s);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        bool isNumber = false;
        const char32_t code = match.capturedView(2).toUInt(&isNumber, match.capturedLength(1) > 0 ? 16 : 10);
        // A number too large, a surrogate or hexadecimal digits without the "x", as in "&#3F;", is
        // skipped. `copied` stays put, so the reference is copied as written along with the text
        // after it. A valid "&#20013;" becomes "中".
        if (!isNumber || QChar::isSurrogate(code) || code > QChar::LastValidCodePoint)
            continue;
        result.append(QStringView(text).sliced(copied, match.capturedStart() - copied)).append(QChar::fromUcs4(code));
        copied = match.capturedEnd();
    }
    return result.append(QStringView(text).sliced(copied));
}

QString decodeEntities(QString text) {
    for (const auto& reference : namedReferences)
        text = replaceAll(text, reference.second, [&](QStringView rest) { return findLiteral(rest, reference.first); });
    // Numbers come after names, so "&amp;#65;" first turns into "&#65;" and then into "A".
    return decodeNumericReferences(text);
}

} // namespace

std::optional<QString> firstElement(QStringView html, QStringView name) {
    const QStringView element = findElement(html, name);
    if (element.isNull())
        return std::nullopt;
    // The last "<" opens the closing tag and the first ">" ends the opening one. From "<h1
    // class="t">A <b>B</b></h1>" this leaves "A <b>B</b>", and the next line makes it "A B".
    const QStringView inside = element.first(element.lastIndexOf(u'<')).sliced(element.indexOf(u'>') + 1);
    return replaceAll(inside, u" ", findAnyTag).simplified();
}

QString plainText(QString html) {
    // Blocks must go while their tags are still there, since nothing else tells a script's text
    // from the page's. A block that is never closed is not found, and its text remains.
    for (const QStringView name : removedBlocks)
        html = replaceAll(html, u"\n", [&](QStringView rest) { return findElement(rest, name); });
    for (const QStringView name : lineBreakTags)
        html = replaceAll(html, u"\n", [&](QStringView rest) { return findOpeningOrClosingTag(rest, name); });
    return decodeEntities(replaceAll(html, u" ", findAnyTag));
}

} // namespace HTMLText
