# Demo of wsspick, run as `cmake -P` by the demo target with
#   -DPROGRAM=<wsspick> -DEXAMPLES=<examples/> -DSCRATCH=<folder> -DSOURCE_DIR=<tree>
# It picks the best of the four fits in examples/binding.OUT (ligand binding
# fitted with three models; one block start there is cancelled by the
# "MAE  =" line two lines above it) in an emptied scratch folder, every
# answer read from a file: the report's name, the percentage band and the
# Return that ends the run. The bbedit stand-in of tools/ comes first on
# PATH; with no terminal, editor or display it only says where BEST.OUT is.
include("${CMAKE_CURRENT_LIST_DIR}/demo_common.cmake")
demo_require(demo_wsspick PROGRAM EXAMPLES SCRATCH SOURCE_DIR)

set(report binding)
set(percent 10)
if(NOT EXISTS "${EXAMPLES}/${report}.OUT")
  message(FATAL_ERROR "demo_wsspick: no ${report}.OUT in ${EXAMPLES}")
endif()
demo_fresh_scratch("${SCRATCH}")
file(COPY "${EXAMPLES}/${report}.OUT" DESTINATION "${SCRATCH}")
set(replies "${SCRATCH}/replies.txt")
file(WRITE "${replies}" "${report}\n${percent}\n\n")

message(STATUS "wsspick on examples/${report}.OUT, replies: ${report}, ${percent}, Return")
demo_run_program(demo_wsspick "${PROGRAM}" "${SCRATCH}" "${replies}" "${SOURCE_DIR}")
if(EXISTS "${SCRATCH}/temp.OUT" OR NOT EXISTS "${SCRATCH}/BEST.OUT")
  message(FATAL_ERROR "demo_wsspick: expected BEST.OUT and no temp.OUT in ${SCRATCH}")
endif()

message(STATUS "The head of ${SCRATCH}/BEST.OUT (the block of the best fit, lines of 80 characters):")
execute_process(COMMAND head -n 12 "${SCRATCH}/BEST.OUT")
message(STATUS "The excerpts ${SCRATCH}/wsspickP.OUT:")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${SCRATCH}/wsspickP.OUT")
