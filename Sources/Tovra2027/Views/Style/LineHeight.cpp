#include "Tovra2027/Views/Style/LineHeight.h"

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
    QTextDocument* document = m_document ? m_document->textDocument() : nullptr;
    if (!document || m_pixels <= 0)
        return;

    // Typed paragraphs inherit the format; pasted ones and a new text as a whole lack it.
    QTextBlock block = document->firstBlock();
    while (block.isValid() && block.blockFormat().lineHeight() == m_pixels)
        block = block.next();
    if (!block.isValid())
        return;

    QTextBlockFormat format;
    format.setLineHeight(m_pixels, QTextBlockFormat::FixedHeight);
    QTextCursor rest(block);
    rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);

    // The format is undone with the edit that called for it, and is never a step of its own.
    const bool followsEdit = document->isUndoAvailable();
    rest.joinPreviousEditBlock();
    rest.mergeBlockFormat(format);
    rest.endEditBlock();
    if (!followsEdit)
        document->clearUndoRedoStacks();
}
