option(TOVRA_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
option(TOVRA_FUZZERS "Build only TovraCore and its fuzzers; needs clang" OFF)
set(TOVRA_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_AUTOMOC ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

# Records are built with designated initialisers that leave out the fields whose default is wanted.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(TOVRA_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(TOVRA_SANITIZERS)
    add_compile_options(-fsanitize=${TOVRA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TOVRA_SANITIZERS})
endif()

# moc's stamps do not depend on the list of sources, so it would overlook a header that a glob has just found.
file(GLOB_RECURSE moc_stamps "${PROJECT_BINARY_DIR}/timestamp")
if(moc_stamps)
    file(REMOVE ${moc_stamps})
endif()
