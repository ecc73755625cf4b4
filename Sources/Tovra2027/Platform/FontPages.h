#pragma once

#include <QString>

/// The font files' pages that this process holds. FreeType maps a face's whole file and reads it in place, and the
/// system keeps every page read through the mapping in the process, together with the pages around it, until the
/// process ends: many times what the glyphs and tables of one screen take, and most of it read once, while a face
/// is opened or a text laid out, and never again.
///
/// Releasing hands them back. They are clean copies of files that stay in the system's cache, so a glyph read again
/// later has its page mapped anew, in microseconds. It is for this thread only: the program opens faces on no other,
/// and no other thread may therefore unmap a font file between the look at the mappings and their release.
namespace FontPages {

/// Whether `path`, one of the process's mapped files, is a font file.
bool isFontFile(const QString& path);

/// Releases the pages of every font file mapped read-only, and answers how many mappings it released.
int release();

} // namespace FontPages
