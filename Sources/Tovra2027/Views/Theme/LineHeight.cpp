#include "Tovra2027/Views/Theme/LineHeight.h"

#include <QTextBlock>
#include <QTextCursor>

void LineHeight::setDocument(QQuickTextDocument* document) {
    m_document = document;
    if (document)
        connect(document->textDocument(), &QTextDocument::contentsChanged, this, &LineHeight::apply);
    apply();
}

void LineHeight::setPixels(double pixels) {
    m_pixels = pixels;
    apply();
}

void LineHeight::apply() {
    // Typed and pasted paragraphs inherit the format, so only a new text as a whole lacks it.
    QTextDocument* document = m_document ? m_document->textDocument() : nullptr;
    if (!document || m_pixels <= 0 || document->firstBlock().blockFormat().lineHeight() == m_pixels)
        return;

    QTextBlockFormat format;
    format.setLineHeight(m_pixels, QTextBlockFormat::FixedHeight);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
    document->clearUndoRedoStacks();
}
