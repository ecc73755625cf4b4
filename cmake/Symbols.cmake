# Embeds each symbol as :/symbols/<name>.svg: those that `table` takes from the installed
# Bootstrap icons, and the project's own drawings in `drawings`.
function(tovra_embed_symbols target table drawings)
    find_path(TOVRA_ICONS_DIR stopwatch.svg PATHS /usr/share /usr/local/share PATH_SUFFIXES bootstrap-icons/svg REQUIRED)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})

    file(GLOB files CONFIGURE_DEPENDS "${drawings}/*.svg")
    file(STRINGS ${table} rows REGEX "^[a-z]")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^([^ ]+) +([^ ]+)$" _ "${row}")
        set(file "${TOVRA_ICONS_DIR}/${CMAKE_MATCH_2}.svg")
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${CMAKE_MATCH_1}.svg")
        list(APPEND files "${file}")
    endforeach()

    qt_add_resources(${target} symbols PREFIX /symbols BASE "${drawings}" FILES ${files})
endfunction()
