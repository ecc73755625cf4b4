# Run by CPack on the staged files, to finish the program and TovraCore as Debian's own tools would.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
set(private "${root}/usr/lib/Tovra2027")
file(GLOB binaries "${root}/usr/bin/*" "${private}/*.so*")

# The install's strip keeps the compilers' notes.
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${binaries} COMMAND_ERROR_IS_FATAL ANY)

# The packages of the libraries that they link. CPack's own scan would find the same, but would also make the
# package call ldconfig on installing and removing, for a library that only the program's run path ever finds.
# dpkg-shlibdeps wants a source package's control file in its working folder: one outside the staged tree.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O --ignore-missing-info "-l${private}" ${binaries}
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE errors
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR NOT output MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies:\n${output}${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
