# The demo: `cmake --workflow --preset demo` builds the programs and then this
# target, which runs each program on a copy of examples/ in a scratch folder
# of the build tree, with every answer fed from a file. colplot draws the
# table colmerge's demo wrote, so it comes after it.
set(DEMO_SCRIPTS "")
foreach(program colmerge wsspick colplot)
  list(APPEND DEMO_SCRIPTS
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=$<TARGET_FILE:${program}>
      -DEXAMPLES=${PROJECT_SOURCE_DIR}/examples
      -DSCRATCH=${PROJECT_BINARY_DIR}/demo/${program}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -P ${PROJECT_SOURCE_DIR}/cmake/demo_${program}.cmake)
endforeach()
add_custom_target(demo ${DEMO_SCRIPTS} USES_TERMINAL VERBATIM)
