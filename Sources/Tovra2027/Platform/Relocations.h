#pragma once

/// The relocation tables of the libraries that this process has loaded. The system's loader reads a library's table
/// once, as it loads the library, to fix up the addresses in its data, and never again; but every page that it read
/// stays in the process, with the pages around it, until the process ends. For Qt's libraries and this program that
/// is about three megabytes.
///
/// Releasing hands back the tables' pages. They are clean copies of the library files, which stay in the system's
/// cache, so a page read again is mapped anew. Only a table in a part of its file that is mapped to be read and
/// nothing else is released, and never a page of the data that the loader fixed up, so that no byte that the process
/// holds can change. Any thread may release: the loader lists its libraries under its own lock, which keeps a library
/// from being unloaded meanwhile.
namespace Relocations {

/// Releases the pages of every loaded library's relocation table, and answers how many KiB that spans.
int release();

} // namespace Relocations
