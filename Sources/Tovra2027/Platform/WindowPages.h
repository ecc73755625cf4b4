#pragma once

#include <future>

class QImage;
class QQuickWindow;

/// The memory that the software renderer draws a window into: an image that the display server shares. The system
/// hands the process such memory a page at a time, as the drawing first writes each, and a shared page takes it
/// longer than one of the program's own: the first frame of a window of 1240 by 820 waited for a thousand of them
/// while it filled its background, two and a half milliseconds.
///
/// Made present ahead, on another thread, they are there by the time the window's thread draws: it still lays out
/// the frame, paints its pictures and makes its nodes meanwhile. Only the pages are made present; what they hold
/// does not change.
namespace WindowPages {

/// The image that the software renderer draws `window` into, once it has made one as the window's first frame
/// begins; null before, and with any other renderer.
const QImage* drawnInto(const QQuickWindow& window);

/// Makes present, on another thread, the pages of the image that `window` draws its next frame into, and answers
/// when they are. Without an image, nothing is done.
std::future<void> makePresent(const QQuickWindow& window);

} // namespace WindowPages
