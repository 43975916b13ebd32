# Demo of colplot, run as `cmake -P` by the demo target after colmerge's demo,
# with
#   -DPROGRAM=<colplot> -DEXAMPLES=<examples/> -DSCRATCH=<folder> -DSOURCE_DIR=<tree>
# It draws the table that colmerge's demo wrote (All_<stem>.txt in the
# colmerge scratch folder beside SCRATCH) as an SVG chart in SCRATCH, and
# renders it to PNG when rsvg-convert is installed.
include("${CMAKE_CURRENT_LIST_DIR}/demo_common.cmake")
demo_require(demo_colplot PROGRAM SCRATCH)

demo_fresh_scratch("${SCRATCH}")
get_filename_component(colmerge_scratch "${SCRATCH}/../colmerge" ABSOLUTE)
file(GLOB tables "${colmerge_scratch}/All_*.txt")
list(SORT tables)
list(LENGTH tables count)
if(count EQUAL 0)
  message(FATAL_ERROR "demo_colplot: no All_*.txt table in ${colmerge_scratch}; colmerge's demo runs first")
endif()
list(GET tables 0 table)
get_filename_component(name "${table}" NAME_WLE)
set(chart "${SCRATCH}/${name}.svg")

message(STATUS "colplot ${table} -o ${chart}")
execute_process(COMMAND "${PROGRAM}" "${table}" -o "${chart}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "demo_colplot: colplot ended with status ${status}")
endif()
if(NOT EXISTS "${chart}")
  message(FATAL_ERROR "demo_colplot: ${chart} was not written")
endif()
message(STATUS "The chart: ${chart} (open it in a web browser)")

find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(png "${SCRATCH}/${name}.png")
  execute_process(COMMAND "${RSVG_CONVERT}" "${chart}" -o "${png}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "demo_colplot: rsvg-convert ended with status ${status}")
  endif()
  message(STATUS "The chart as PNG: ${png}")
else()
  message(STATUS "rsvg-convert is not installed: no PNG made")
endif()
