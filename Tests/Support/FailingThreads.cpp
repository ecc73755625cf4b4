// Linked into a test, or built alone into a library to preload (`c++ -shared -fPIC -DTOVRA_PRELOADED`), this takes
// the place of the system's pthread_create.
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>
#include <string>

namespace {

// Null means that no list is set here, and the environment variable decides.
std::atomic<const char*> failing = nullptr;

bool fails(const void* caller) {
    const char* libraries = failing.load();
    if (!libraries)
        libraries = std::getenv("TOVRA_FAILING_THREADS");
    // `dladdr` names the library that holds the calling code.
    Dl_info info;
    if (!libraries || !dladdr(caller, &info) || !info.dli_fname)
        return false;
    const std::string names = libraries;
    // "libstdc++,libQt6Core" gives the ranges 0 to 9 and 10 to 20. Empty names are skipped, since
    // `strstr` finds an empty text in every file name.
    for (size_t start = 0, end; start < names.size(); start = end + 1) {
        end = std::min(names.find(',', start), names.size());
        if (end > start && std::strstr(info.dli_fname, names.substr(start, end - start).c_str()))
            return true;
    }
    return false;
}

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    // RTLD_NEXT finds the definition behind this one; a plain call would come back here.
    static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    // The return address has to be taken in this function: inside `fails` it would point back
    // here. EAGAIN is the error for lacking resources.
    if (fails(__builtin_return_address(0)))
        return EAGAIN;
    return next(thread, attributes, start, argument);
}

#ifndef TOVRA_PRELOADED
#include "Tests/Support/FailingThreads.h"

// Keeps only the pointer, so the text must outlive the object. Objects do not nest, as the
// destructor clears the list.
FailingThreads::FailingThreads(const char* libraries) {
    failing = libraries;
}

FailingThreads::~FailingThreads() {
    failing = nullptr;
}
#endif
