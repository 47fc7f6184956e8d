# Installs the build into a fresh prefix and checks that the programs, the manuals and the
# desktop entry are where a Linux desktop looks for them. WITH_GUI says whether the build
# has the windows; without them only qor_zuz_cli is installed.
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
    share/icons/hicolor/scalable/apps/qor_zuz.svg)
set(expected_files bin/qor_zuz_cli)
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
foreach(unexpected IN LISTS unexpected_files)
    if(EXISTS "${PREFIX}/${unexpected}")
        message(FATAL_ERROR "installed without the windows: ${unexpected}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
