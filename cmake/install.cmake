# What `cmake --install` puts in place: the programs (each program's folder
# installs its own executable) and their manual pages; nothing of textio.
# Destinations are relative to the prefix, so `--prefix` places it all.
option(INSTALL_BBEDIT_STANDIN "Also install the bbedit stand-in (off: never shadow a real bbedit)" OFF)
install(FILES ${PROJECT_SOURCE_DIR}/docs/colmerge.1 ${PROJECT_SOURCE_DIR}/docs/wsspick.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(INSTALL_BBEDIT_STANDIN)
  # A component of its own, so that it can be installed alone:
  # cmake --install <build> --component bbedit_standin
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/bbedit DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT bbedit_standin)
endif()
