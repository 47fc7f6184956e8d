# The Debian package qor-zuz_<version>_amd64.deb, built by scripts/package.sh with CPack
# from the install rules: the two programs, their manuals, the desktop entry, the icons, the
# metainfo, the manual pages, the copyright and the changelog.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qor-zuz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZUZ_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logbook for the ZUZ award of protected nature sites")
set(CPACK_PACKAGE_DESCRIPTION
    "QOR_ZUZ is a logbook for radio amateurs who contact protected nature
sites for the ZUZ award, whose sites have references such as FFF-0025.
Each contact is typed into a chain of fields checked on Enter and kept
in a text log per station.

The window shows the stations and sites worked before, counts the
award's score and draws its progress charts, lists the spots of a DX
cluster and reads the band and the mode of the radio through Hamlib.
It imports ADIF files and exports the log as standard ADIF for an
upload. The program qor_zuz_cli runs the log tools and the reports from
scripts. French, Italian and English.")

# The libraries the programs link (Hamlib among them), from the programs themselves; and
# what Qt loads at run time, which no link shows: the platform plugins that open windows
# and the web engine's resources (the web engine's process comes with its library, as
# Debian's shlibs name it). Recommended: Hamlib's daemon, for a radio shared with other
# programs, and Qt's own texts in French and Italian.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6webengine6-data")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libhamlib-utils, qt6-translations-l10n")
# Installed programs carry no debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)

include(CPack)
