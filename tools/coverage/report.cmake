# The coverage report, run by the coverage_report target as `cmake -P` with
#   -DLLVM_PROFDATA=<llvm-profdata> -DLLVM_COV=<llvm-cov> -DSOURCE_DIR=<tree>
#   -DPROFILE_DIR=<the tests' profiles> -DREPORT_DIR=<output folder>
#   -DOBJECTS=<executables, separated by |>
# It merges the profiles the tests wrote, prints each part's line and branch
# coverage beside its floor (tools/coverage/parts.cmake), writes an HTML
# report to REPORT_DIR/html/index.html, and fails if a part is below a floor.
foreach(var LLVM_PROFDATA LLVM_COV SOURCE_DIR PROFILE_DIR REPORT_DIR OBJECTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "coverage report: ${var} is not set")
  endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/parts.cmake")

# A process under a file size limit leaves an empty file at most (see
# profile_guard.cpp); only the others are merged.
file(GLOB profiles "${PROFILE_DIR}/*.profraw")
set(written)
foreach(profile ${profiles})
  file(SIZE "${profile}" size)
  if(size GREATER 0)
    list(APPEND written "${profile}")
  endif()
endforeach()
list(LENGTH written count)
if(count EQUAL 0)
  message(FATAL_ERROR "No profiles in ${PROFILE_DIR}: run the coverage preset's tests first "
                      "(ctest --preset coverage)")
endif()
file(MAKE_DIRECTORY "${REPORT_DIR}")
set(merged "${REPORT_DIR}/merged.profdata")
file(WRITE "${REPORT_DIR}/profiles.txt" "")
foreach(profile ${written})
  file(APPEND "${REPORT_DIR}/profiles.txt" "${profile}\n")
endforeach()
execute_process(COMMAND "${LLVM_PROFDATA}" merge -sparse -f "${REPORT_DIR}/profiles.txt" -o "${merged}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "llvm-profdata could not merge the ${count} profiles of ${PROFILE_DIR}")
endif()

string(REPLACE "|" ";" objects "${OBJECTS}")
set(object_args)
foreach(object ${objects})
  if(EXISTS "${object}")
    if(object_args)
      list(APPEND object_args -object "${object}")
    else()
      list(APPEND object_args "${object}")
    endif()
  endif()
endforeach()

# A percentage to two decimals from covered and total counts, and as an
# integer in hundredths for comparing with a floor.
function(percent covered total out_text out_hundredths)
  if(total EQUAL 0)
    set(${out_text} "-" PARENT_SCOPE)
    set(${out_hundredths} 10000 PARENT_SCOPE)
    return()
  endif()
  math(EXPR hundredths "(${covered} * 10000) / ${total}")
  math(EXPR whole "${hundredths} / 100")
  math(EXPR fraction "${hundredths} % 100")
  if(fraction LESS 10)
    set(fraction "0${fraction}")
  endif()
  set(${out_text} "${whole}.${fraction}" PARENT_SCOPE)
  set(${out_hundredths} ${hundredths} PARENT_SCOPE)
endfunction()

# A floor such as 92 or 92.5 in hundredths.
function(floor_hundredths floor out)
  if(floor MATCHES "^([0-9]+)(\\.([0-9]))?([0-9])?$")
    set(tenths "${CMAKE_MATCH_3}")
    set(hundredths "${CMAKE_MATCH_4}")
    if(tenths STREQUAL "")
      set(tenths 0)
    endif()
    if(hundredths STREQUAL "")
      set(hundredths 0)
    endif()
    math(EXPR value "${CMAKE_MATCH_1} * 100 + ${tenths} * 10 + ${hundredths}")
    set(${out} ${value} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "parts.cmake: floor '${floor}' is not a percentage")
  endif()
endfunction()

function(pad text width out)
  string(LENGTH "${text}" length)
  while(length LESS width)
    string(APPEND text " ")
    math(EXPR length "${length} + 1")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(table "")
set(below "")
set(all_folders)
foreach(row ${COVERAGE_PARTS})
  string(REGEX REPLACE " +" ";" fields "${row}")
  list(POP_FRONT fields part line_floor branch_floor)
  set(folders)
  foreach(folder ${fields})
    list(APPEND folders "${SOURCE_DIR}/${folder}")
  endforeach()
  list(APPEND all_folders ${folders})
  # llvm-cov's summary of the part's files; its TOTAL line holds the counts:
  # regions, missed, %, functions, missed, %, lines, missed, %, branches,
  # missed, %.
  execute_process(COMMAND "${LLVM_COV}" report ${object_args} "-instr-profile=${merged}" ${folders}
                  OUTPUT_VARIABLE summary ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT summary MATCHES "\nTOTAL +([^\n]*)")
    message(FATAL_ERROR "llvm-cov gave no summary for ${part}:\n${errors}")
  endif()
  string(REGEX REPLACE " +" ";" totals "${CMAKE_MATCH_1}")
  list(GET totals 6 lines)
  list(GET totals 7 lines_missed)
  list(GET totals 9 branches)
  list(GET totals 10 branches_missed)
  math(EXPR lines_covered "${lines} - ${lines_missed}")
  math(EXPR branches_covered "${branches} - ${branches_missed}")
  percent(${lines_covered} ${lines} line_text line_value)
  percent(${branches_covered} ${branches} branch_text branch_value)
  floor_hundredths(${line_floor} line_least)
  floor_hundredths(${branch_floor} branch_least)
  set(verdict "ok")
  if(line_value LESS line_least OR branch_value LESS branch_least)
    set(verdict "BELOW FLOOR")
    list(APPEND below ${part})
  endif()
  pad("${part}" 10 c1)
  pad("${line_text} %" 9 c2)
  pad("${line_floor} %" 7 c3)
  pad("${lines_covered}/${lines}" 13 c4)
  pad("${branch_text} %" 9 c5)
  pad("${branch_floor} %" 7 c6)
  pad("${branches_covered}/${branches}" 13 c7)
  string(APPEND table "${c1}${c2}${c3}${c4}${c5}${c6}${c7}${verdict}\n")
endforeach()

execute_process(COMMAND "${LLVM_COV}" show ${object_args} "-instr-profile=${merged}" -format=html
                        -show-branches=count "-output-dir=${REPORT_DIR}/html" ${all_folders}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "llvm-cov could not write the HTML report")
endif()

message("Coverage of ${count} profiles (floors: tools/coverage/parts.cmake)\n\n"
        "part      lines    floor  covered      branches floor  covered\n"
        "${table}\n"
        "HTML report: ${REPORT_DIR}/html/index.html")
if(below)
  list(JOIN below ", " below)
  message(FATAL_ERROR "Coverage below its floor: ${below}")
endif()
