/*
 * Both functions rely on `webAddress` to judge their text: a rejected setting yields the built-in
 * address, and a rejected argument opens nothing.
 */
#include "Tovra2027/Platform/Links.h"

#include "TovraCore/Platform/Text.h"
#include "TovraCore/Platform/WebAddress.h"

#include <QDesktopServices>

namespace Links {

QString portal() {
    const QString setting = qEnvironmentVariable("TOVRA_PORTAL_URL");
    return webAddress(setting) ? setting : u"https://www.moj.gov.cn"_s;
}

void open(const QString& address) {
    if (const auto url = webAddress(address))
        QDesktopServices::openUrl(*url);
}

} // namespace Links
