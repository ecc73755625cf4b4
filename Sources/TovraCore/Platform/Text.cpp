#include "TovraCore/Platform/Text.h"

#include <QTextBoundaryFinder>

namespace Text {

qsizetype length(QStringView text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString prefix(QStringView text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype taken = 0; taken < count; ++taken) {
        if (finder.toNextBoundary() < 0)
            return text.toString();
    }
    return text.left(finder.position()).toString();
}

} // namespace Text
