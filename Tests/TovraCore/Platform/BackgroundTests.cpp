#include "Tests/Support/FailingThreads.h"
#include "TovraCore/Platform/Background.h"

#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <optional>

TEST(Background, DeliversItsResultWhereNoThreadCanStart) {
    // No idle thread of the shared pool is left to take the work in place of a new one.
    QThreadPool::globalInstance()->waitForDone();
    const FailingThreads failing("libQt6Core,libstdc++");
    QObject owner;
    std::optional<int> result;
    runInBackground<int>(
        owner, [] { return 42; }, [&](int value) { result = value; });
    EXPECT_FALSE(result) << "delivered in a later turn of the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(result, 42);
}
