# Demo of colmerge, run as `cmake -P` by the demo target with
#   -DPROGRAM=<colmerge> -DEXAMPLES=<examples/> -DSCRATCH=<folder> -DSOURCE_DIR=<tree>
# It merges the example series examples/peak0001.DAT .. peak0004.DAT (a noisy
# peak measured four times) in an emptied scratch folder, every answer read
# from a file: the first name, the number of files, and 1 at the editor
# prompt. The bbedit stand-in of tools/ comes first on PATH; with no
# terminal, editor or display it only says where the table is.
include("${CMAKE_CURRENT_LIST_DIR}/demo_common.cmake")
demo_require(demo_colmerge PROGRAM EXAMPLES SCRATCH SOURCE_DIR)

demo_fresh_scratch("${SCRATCH}")
file(GLOB series "${EXAMPLES}/peak[0-9][0-9][0-9][0-9].DAT")
list(LENGTH series count)
if(count EQUAL 0)
  message(FATAL_ERROR "demo_colmerge: no peak*.DAT series in ${EXAMPLES}")
endif()
file(COPY ${series} DESTINATION "${SCRATCH}")
set(replies "${SCRATCH}/replies.txt")
file(WRITE "${replies}" "peak0001.DAT\n${count}\n1\n")

message(STATUS "colmerge on ${count} files of examples/, replies: peak0001.DAT, ${count}, 1")
demo_run_program(demo_colmerge "${PROGRAM}" "${SCRATCH}" "${replies}" "${SOURCE_DIR}")
# The editor prompt leaves its line open: end it before the table.
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "")

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH}/All_peak.txt" "${SCRATCH}/All_peak.csv"
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "demo_colmerge: All_peak.csv is not a copy of All_peak.txt")
endif()
message(STATUS "The table ${SCRATCH}/All_peak.txt (tab-separated):")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${SCRATCH}/All_peak.txt")
