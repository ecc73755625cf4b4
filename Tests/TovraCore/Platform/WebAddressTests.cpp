/*
 * Checks that webAddress takes http and https in either letter case when a host follows, and turns
 * down other schemes, hostless addresses and malformed text.
 */
#include "TovraCore/Platform/WebAddress.h"

#include <gtest/gtest.h>

TEST(WebAddress, AcceptsOnlyHttpWithAHost) {
    for (const char* text : {"https://example.org/法?a=1", "HTTP://127.0.0.1:8080"})
        EXPECT_TRUE(webAddress(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "not a url", "example.org", "https:///path", "https://a b/", "file://host/etc/passwd",
                             "javascript:alert(1)"})
        EXPECT_FALSE(webAddress(QString::fromUtf8(text))) << text;
}
