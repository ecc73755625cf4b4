# The program looks for its content in ../share/Tovra2027, so the folders below are not configurable.
set_target_properties(Tovra2027 PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/Tovra2027")
install(TARGETS Tovra2027 DESTINATION bin)
install(TARGETS TovraCore DESTINATION lib/Tovra2027)
install(DIRECTORY Resources/Content DESTINATION share/Tovra2027/Resources)
install(FILES Resources/Tovra2027.desktop DESTINATION share/applications)
install(FILES Resources/Tovra2027.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES NOTICE README.md README.zh-Hant.md Packaging/copyright DESTINATION share/doc/tovra2027)

# The changelog's latest entry names the version that the package carries, and its maintainer.
file(STRINGS Packaging/changelog release LIMIT_COUNT 1)
if(NOT release MATCHES "^tovra2027 \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "Packaging/changelog does not begin with version ${PROJECT_VERSION}: ${release}")
endif()
file(STRINGS Packaging/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- ([^<]+<[^>]+>).*" "\\1" CPACK_PACKAGE_CONTACT "${signature}")

# Compressed as Debian's tools do it: at the highest level, without a name or a time stamp.
configure_file(Packaging/Tovra2027.1.in Tovra2027.1 @ONLY)
foreach(source IN ITEMS "${PROJECT_SOURCE_DIR}/Packaging/changelog" "${PROJECT_BINARY_DIR}/Tovra2027.1")
    get_filename_component(name "${source}" NAME)
    execute_process(COMMAND gzip -9nc INPUT_FILE "${source}" OUTPUT_FILE "${PROJECT_BINARY_DIR}/${name}.gz"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS Packaging/changelog)
install(FILES "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION share/doc/tovra2027)
install(FILES "${PROJECT_BINARY_DIR}/Tovra2027.1.gz" DESTINATION share/man/man1)

# What is loaded at run time (fonts, QML modules, TLS) is invisible to dpkg-shlibdeps, so it comes from the list;
# the linked libraries are added when the package is made.
file(READ packages.txt packages)
string(REGEX MATCH "# Running[^\n]*\n([^#]*)" _ "${packages}")
string(STRIP "${CMAKE_MATCH_1}" runtime_packages)
string(REPLACE "\n" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime_packages}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packages.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovra2027)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Study application for China's legal professional qualification exam")
set(CPACK_PACKAGE_DESCRIPTION "Practice questions, mock exams, knowledge cards, written cases and a weekly\nplan for the 2027 sitting, in Traditional Chinese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/PackageBinaries.cmake")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fcitx5-frontend-qt6)
include(CPack)
