# Demo of colplot, run as `cmake -P` by the demo target after the demos of
# colmerge and wsspick, with
#   -DPROGRAM=<colplot> -DEXAMPLES=<examples/> -DSCRATCH=<folder> -DSOURCE_DIR=<tree>
# It draws four charts in SCRATCH: the table that colmerge's demo wrote
# (All_<stem>.txt in the colmerge scratch folder beside SCRATCH), the same
# table with its SEM band and one run marked, the fits of the wsspickP.OUT
# that wsspick's demo wrote (in the wsspick scratch folder), with the band
# of wsspick's demo, and the table with its SEM band at 89 x 60 mm, as a
# journal prints it. Each SVG must be byte for byte the copy committed in
# docs/ (colplot-demo.svg, colplot-sem.svg, colplot-fits.svg,
# colplot-journal.svg),
# from which the PNGs of the README and docs/guide.md are made. Where this
# colplot writes PNG, each chart is drawn as a PNG too.
include("${CMAKE_CURRENT_LIST_DIR}/demo_common.cmake")
demo_require(demo_colplot PROGRAM SCRATCH SOURCE_DIR)

demo_fresh_scratch("${SCRATCH}")
get_filename_component(colmerge_scratch "${SCRATCH}/../colmerge" ABSOLUTE)
get_filename_component(wsspick_scratch "${SCRATCH}/../wsspick" ABSOLUTE)
file(GLOB tables "${colmerge_scratch}/All_*.txt")
list(SORT tables)
list(LENGTH tables count)
if(count EQUAL 0)
  message(FATAL_ERROR "demo_colplot: no All_*.txt table in ${colmerge_scratch}; colmerge's demo runs first")
endif()
list(GET tables 0 table)
set(excerpts "${wsspick_scratch}/wsspickP.OUT")
if(NOT EXISTS "${excerpts}")
  message(FATAL_ERROR "demo_colplot: no ${excerpts}; wsspick's demo runs first")
endif()
get_filename_component(name "${table}" NAME_WLE)

execute_process(COMMAND "${PROGRAM}" --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
string(FIND "${version}" "PNG" png_at)

# Draws one chart from ARGN into SCRATCH/<chart>.svg, checks it against
# docs/<committed>, and draws it as PNG where the build can.
function(draw chart committed)
  set(svg "${SCRATCH}/${chart}.svg")
  list(JOIN ARGN " " shown)
  message(STATUS "colplot ${shown} -o ${svg}")
  execute_process(COMMAND "${PROGRAM}" ${ARGN} -o "${svg}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "demo_colplot: colplot ended with status ${status}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${svg}" "${SOURCE_DIR}/docs/${committed}"
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "demo_colplot: ${svg} is not docs/${committed}: the chart changed; if that is meant, "
                        "copy it there and make the PNG again (see docs/developing.md)")
  endif()
  message(STATUS "The chart: ${svg} (open it in a web browser), the same as docs/${committed}")
  if(png_at GREATER -1)
    set(png "${SCRATCH}/${chart}.png")
    execute_process(COMMAND "${PROGRAM}" ${ARGN} -o "${png}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "demo_colplot: colplot ended with status ${status} for ${png}")
    endif()
    message(STATUS "The chart as PNG: ${png}")
  endif()
endfunction()

draw("${name}" colplot-demo.svg "${table}")
draw("${name}-sem" colplot-sem.svg "${table}" --band sem --mark peak0003)
draw(wsspickP colplot-fits.svg "${excerpts}" --within 10 --title "The fits of binding.OUT" --xlabel "fit"
     --ylabel "WSS")
draw("${name}-journal" colplot-journal.svg "${table}" --band sem --size 89x60mm)
if(png_at EQUAL -1)
  message(STATUS "This colplot was built without librsvg: no PNG made")
endif()
