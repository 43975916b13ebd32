# What `cmake --install` puts in place besides what each program's folder
# installs (its executable and its manual page): nothing of textio, and the
# bbedit stand-in only on request. Destinations are relative to the prefix,
# so `--prefix` places it all.
# The programs and their pages install as the component "programs", which
# is also the programs' Debian package (cmake/package.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME programs)
option(INSTALL_BBEDIT_STANDIN "Also install the bbedit stand-in (off: never shadow a real bbedit)" OFF)
if(INSTALL_BBEDIT_STANDIN)
  # A component of its own, so that it can be installed alone:
  # cmake --install <build> --component bbedit_standin
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/bbedit DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT bbedit_standin)
endif()
