# TEXTIO_COVERAGE=ON (the coverage preset): clang's source-based coverage.
# Every target is built with the profile counters and the coverage mapping;
# every executable also links tools/coverage/profile_guard.cpp. The tests run
# with LLVM_PROFILE_FILE naming a file in ${PROJECT_BINARY_DIR}/profiles, a
# folder every user may write to, since some tests run the programs as
# another user; each configure empties it. Where that user cannot reach it
# (the tree lies in a folder only its owner may enter), such a run writes no
# profile (profile_guard.cpp). The coverage_report target
# (tools/coverage/report.cmake) merges the profiles and prints the figures
# of each part against its floor (tools/coverage/parts.cmake).
option(TEXTIO_COVERAGE "Build with clang's source-based coverage" OFF)
if(TEXTIO_COVERAGE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TEXTIO_COVERAGE needs clang: use the coverage preset")
  endif()

  add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate)

  set(TEXTIO_PROFILE_DIR "${PROJECT_BINARY_DIR}/profiles")
  file(REMOVE_RECURSE "${TEXTIO_PROFILE_DIR}")
  file(MAKE_DIRECTORY "${TEXTIO_PROFILE_DIR}")
  file(CHMOD "${TEXTIO_PROFILE_DIR}" DIRECTORY_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE
       WORLD_READ WORLD_WRITE WORLD_EXECUTE)

  add_library(coverage_profile_guard OBJECT ${PROJECT_SOURCE_DIR}/tools/coverage/profile_guard.cpp)
  link_libraries(coverage_profile_guard)
endif()

# Every executable target under the given folders, for the report to read.
function(textio_executables_under out)
  set(found)
  foreach(dir ${ARGN})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        list(APPEND found $<TARGET_FILE:${target}>)
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    if(subdirs)
      textio_executables_under(below ${subdirs})
      list(APPEND found ${below})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Called at the end of the top CMakeLists.txt, when every target exists.
function(textio_add_coverage_report)
  if(NOT TEXTIO_COVERAGE)
    return()
  endif()
  textio_executables_under(executables ${PROJECT_SOURCE_DIR})
  find_program(LLVM_PROFDATA NAMES llvm-profdata-14 llvm-profdata REQUIRED)
  find_program(LLVM_COV NAMES llvm-cov-14 llvm-cov REQUIRED)
  string(REPLACE ";" "|" objects "${executables}")
  add_custom_target(coverage_report
    COMMAND ${CMAKE_COMMAND}
      -DLLVM_PROFDATA=${LLVM_PROFDATA} -DLLVM_COV=${LLVM_COV}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DPROFILE_DIR=${TEXTIO_PROFILE_DIR}
      -DREPORT_DIR=${PROJECT_BINARY_DIR}/coverage-report "-DOBJECTS=${objects}"
      -P ${PROJECT_SOURCE_DIR}/tools/coverage/report.cmake
    USES_TERMINAL VERBATIM)
endfunction()
