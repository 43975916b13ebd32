# What `cmake --install` puts in place: the programs (each program's folder
# installs its own executable) and their manual pages; nothing of textio.
option(INSTALL_BBEDIT_STANDIN "Also install the bbedit stand-in (off: never shadow a real bbedit)" OFF)
install(FILES ${PROJECT_SOURCE_DIR}/docs/colmerge.1 ${PROJECT_SOURCE_DIR}/docs/wsspick.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(INSTALL_BBEDIT_STANDIN)
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/bbedit DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
