#include <QCoreApplication>

#include <gmock/gmock.h>

// OpenSSL's per-thread state is not always freed when Qt's HTTP thread ends just before the process does.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
