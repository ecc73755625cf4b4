// Takes the one-copy lock of the study file it is given, as the program does, says "alone" or "refused", and keeps
// the lock until its input ends: a copy of the program that can be run as another user.
#include "Tovra2027/Platform/InstanceLock.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    InstanceLock lock(QString::fromLocal8Bit(argv[1]));
    std::puts(lock.acquire() ? "alone" : "refused");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}
