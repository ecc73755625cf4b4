#pragma once

#include <QString>

namespace Links {

/// The Ministry of Justice portal: `TOVRA_PORTAL_URL` if that is a web address, or else the ministry's own.
QString portal();

/// Shows `address` in the system's browser. Does nothing unless it is a web address.
void open(const QString& address);

} // namespace Links
