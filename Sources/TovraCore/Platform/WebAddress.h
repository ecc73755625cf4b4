#pragma once

#include <QUrl>

#include <optional>

/// `text` as an http or https address with a host. Nothing else is ever fetched or handed to the browser:
/// `QUrl` alone accepts local files, other programs' schemes and plain prose.
inline std::optional<QUrl> webAddress(const QString& text) {
    const QUrl url(text);
    if (url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https"))
        return url;
    return std::nullopt;
}
