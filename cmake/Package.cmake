# The Debian package made by `cpack` (scripts/package): norvalek_<version>_<arch>.deb.
set(NVK_MAINTAINER "Norvalek developers <dev@norvalek.org>" CACHE STRING
    "Maintainer named by the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norvalek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${NVK_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop file-search utility")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Norvalek finds files by name, folder, attributes, size and date, text or\n\
hex codes inside files, and duplicate files by content or by name, also\n\
inside zip archives. Its result lists sort, print, save and act on the\n\
files found. The command nvk runs the same searches from a terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NVK_HOMEPAGE})
# Libraries come from dpkg-shlibdeps; Qt's platform and picture plugins are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NVK_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
