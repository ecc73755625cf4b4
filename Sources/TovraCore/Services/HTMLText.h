#pragma once

#include <QString>

#include <optional>

/// The words of a web page, found by plain text rules. Tag names match in any case, and by their beginning.
/// Pages come from strangers, so the time taken stays linear in their size whatever they hold.
namespace HTMLText {

/// The words inside the first element called `name`, on one line. Character references stay as written.
std::optional<QString> firstElement(QStringView html, QStringView name);

/// The page without its scripts, menus and tags, with a line feed wherever a block begins or ends.
QString plainText(QString html);

} // namespace HTMLText
