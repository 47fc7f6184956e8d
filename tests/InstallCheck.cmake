# Installs the build into a fresh prefix and checks that the program, its manuals and its
# desktop entry are where a Linux desktop looks for them.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(expected
        bin/qor_zuz
        bin/qor_zuz_cli
        share/qor_zuz/QOR_ZUZ_Fr.html
        share/qor_zuz/QOR_ZUZ_It.html
        share/qor_zuz/QOR_ZUZ_Gb.html
        share/applications/qor_zuz.desktop
        share/icons/hicolor/scalable/apps/qor_zuz.svg)
    if(NOT EXISTS "${PREFIX}/${expected}")
        message(FATAL_ERROR "missing from the install: ${expected}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
