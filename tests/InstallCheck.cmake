# Installs the build into a fresh prefix and checks that the programs, the manuals, the
# desktop entry, the icons, the metainfo, the manual pages and the package's documents are
# where a Linux desktop and Debian look for them. WITH_GUI says whether the build has the
# windows; without them only qor_zuz_cli, its manual page and the documents are installed.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(desktop_files
    bin/qor_zuz
    share/qor_zuz/QOR_ZUZ_Fr.html
    share/qor_zuz/QOR_ZUZ_It.html
    share/qor_zuz/QOR_ZUZ_Gb.html
    share/applications/qor_zuz.desktop
    share/icons/hicolor/scalable/apps/qor_zuz.svg
    share/icons/hicolor/48x48/apps/qor_zuz.png
    share/icons/hicolor/256x256/apps/qor_zuz.png
    share/metainfo/${APPSTREAM_ID}.metainfo.xml
    share/man/man1/qor_zuz.1.gz)
set(expected_files
    bin/qor_zuz_cli
    share/man/man1/qor_zuz_cli.1.gz
    share/doc/qor-zuz/copyright
    share/doc/qor-zuz/changelog.gz)
set(unexpected_files)
if(WITH_GUI)
    list(APPEND expected_files ${desktop_files})
else()
    list(APPEND unexpected_files ${desktop_files})
endif()
foreach(expected IN LISTS expected_files)
    if(NOT EXISTS "${PREFIX}/${expected}")
        message(FATAL_ERROR "missing from the install: ${expected}")
    endif()
endforeach()
# Installed programs find the system's libraries, never a folder beside them.
foreach(program qor_zuz qor_zuz_cli)
    if(EXISTS "${PREFIX}/bin/${program}")
        file(READ_ELF "${PREFIX}/bin/${program}" RPATH rpath RUNPATH runpath)
        if(rpath OR runpath)
            message(FATAL_ERROR "${program} installed with a library path: ${rpath}${runpath}")
        endif()
    endif()
endforeach()
foreach(unexpected IN LISTS unexpected_files)
    if(EXISTS "${PREFIX}/${unexpected}")
        message(FATAL_ERROR "installed without the windows: ${unexpected}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
