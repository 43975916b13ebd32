# The Debian packages that `cmake --workflow --preset package` makes with
# CPack: the programs' package and, apart, the optional bbedit stand-in, so
# that a machine with a real bbedit never gets a shadow of it unasked. What
# only a package holds (copyright, changelog.Debian.gz, lintian overrides, the
# stand-in's page) is excluded from a full `cmake --install`, which stays as
# it is; the pages are gzipped and the programs stripped in the staging
# folder (packaging/stage.cmake).
set(PACKAGE_NAME colmerge-wsspick-colplot)
set(PACKAGE_BBEDIT_NAME colmerge-bbedit-standin)
# A role, not a person, and an address in a domain reserved to reach no one.
set(CPACK_PACKAGE_CONTACT "The colmerge developers <colmerge@example.invalid>")
# The programs' version is colmerge's, fixed by its banner; a package that
# changes says so by its Debian revision.
set(PACKAGE_REVISION 2)
set(PACKAGE_VERSION ${PROJECT_VERSION}-${PACKAGE_REVISION})

find_program(DPKG dpkg)
if(DPKG)
  execute_process(COMMAND ${DPKG} --print-architecture OUTPUT_VARIABLE PACKAGE_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
else()
  set(PACKAGE_ARCH ${CMAKE_SYSTEM_PROCESSOR})
endif()
# Recorded here so that the package test finds them.
set(PACKAGE_DEB ${PROJECT_BINARY_DIR}/${PACKAGE_NAME}_${PACKAGE_VERSION}_${PACKAGE_ARCH}.deb)
set(PACKAGE_BBEDIT_DEB ${PROJECT_BINARY_DIR}/${PACKAGE_BBEDIT_NAME}_${PACKAGE_VERSION}_all.deb)

# The copyright file in the machine-readable format, its license paragraph
# taken from LICENSE without the title and copyright lines.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(SUBLIST license_lines 4 -1 license_lines)
set(LICENSE_TEXT "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    string(APPEND LICENSE_TEXT " .\n")
  else()
    string(APPEND LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
string(STRIP "${LICENSE_TEXT}" LICENSE_TEXT)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)

# The package-only files of one package (component): copyright and the
# changelog gzipped in its doc folder, named changelog.Debian.gz as the
# changelog of a package whose version has a Debian revision.
find_program(GZIP gzip)
function(package_docs component package changelog)
  set(gz ${PROJECT_BINARY_DIR}/packaging/${package}/changelog.Debian.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${GZIP} -9n -c ${changelog} > ${gz}
    DEPENDS ${changelog} VERBATIM)
  add_custom_target(${component}_changelog ALL DEPENDS ${gz})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${gz}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
endfunction()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging/${PACKAGE_NAME} ${PROJECT_BINARY_DIR}/packaging/${PACKAGE_BBEDIT_NAME})

# The programs' package: what `cmake --install` installs (the default
# component), and its package-only files.
package_docs(programs ${PACKAGE_NAME} ${PROJECT_SOURCE_DIR}/packaging/changelog)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${PACKAGE_NAME}
        COMPONENT programs EXCLUDE_FROM_ALL)

# The stand-in's package holds its own copy of the stand-in, whether or not
# INSTALL_BBEDIT_STANDIN puts one in a full install.
package_docs(bbedit_package ${PACKAGE_BBEDIT_NAME} ${PROJECT_SOURCE_DIR}/packaging/bbedit-standin.changelog)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/bbedit DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT bbedit_package EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/docs/bbedit.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT bbedit_package EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PACKAGE_REVISION})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/stage.cmake)
set(CPACK_STAGE_GZIP ${GZIP})
set(CPACK_STAGE_STRIP ${CMAKE_STRIP})
set(CPACK_STAGE_PROGRAMS_KEEP_SYMBOLS colmerge wsspick)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs bbedit_package)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME ${PACKAGE_NAME})
get_filename_component(CPACK_DEBIAN_PROGRAMS_FILE_NAME ${PACKAGE_DEB} NAME)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "merge replicate runs, pick the best fit and chart the runs
colmerge merges a numbered series of measurement files (run0001.DAT,
run0002.DAT, ...), each holding X and Y columns, into one tab-separated
table with a row per file and the average, standard deviation and CV % of
every column, ready for a spreadsheet.
wsspick reads a report of several curve fits, keeps the part of the fit with
the lowest weighted sum of squares and collects every fit's parameters.
colplot draws tables written by colmerge as SVG, PDF or PNG charts: each
run as a thin line, the average over a band of one standard deviation,
several conditions in one chart; and the chart of wsspick's fits.")

set(CPACK_DEBIAN_BBEDIT_PACKAGE_PACKAGE_NAME ${PACKAGE_BBEDIT_NAME})
get_filename_component(CPACK_DEBIAN_BBEDIT_PACKAGE_FILE_NAME ${PACKAGE_BBEDIT_DEB} NAME)
set(CPACK_DEBIAN_BBEDIT_PACKAGE_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_BBEDIT_PACKAGE_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_BBEDIT_PACKAGE_PACKAGE_DEPENDS "${PACKAGE_NAME} (= ${PACKAGE_VERSION})")
set(CPACK_DEBIAN_BBEDIT_PACKAGE_DESCRIPTION "stand-in for the bbedit command of colmerge and wsspick
colmerge and wsspick hand their result to an editor through the command
bbedit FILE. This stand-in opens the file in $VISUAL or $EDITOR at a
terminal, hands it to xdg-open when a display is set, and otherwise says
where the file is and returns at once. Install it only where no real bbedit
command exists.")
include(CPack)

# The package test belongs to the build that makes the package: the release
# build, without the test suite. GoogleTest is optional here, so that a
# release build needs none; the package workflow's test step fails when it
# finds no test.
if(NOT TEXTIO_BUILD_TESTS)
  find_package(GTest)
  if(GTest_FOUND)
    enable_testing()
    add_subdirectory(tests/package)
  else()
    message(STATUS "GoogleTest not found: no package test")
  endif()
endif()
