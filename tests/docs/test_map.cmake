# tests/README.md maps every test file to the behaviour it checks: each test
# source (unit/*.cpp, e2e/*.cpp, compile_fail/*.cpp, package/*.cpp) and each
# test script (layering/*.cmake, docs/*.cmake) is named there in a table row,
# as `folder/file`, and every file a row names exists. The drivers and the
# support code are no test files; the README names them in its prose. Run as
# `cmake -DSOURCE_DIR=<tests> -P`.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE tests RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/unit/*.cpp" "${SOURCE_DIR}/e2e/*.cpp"
     "${SOURCE_DIR}/compile_fail/*.cpp" "${SOURCE_DIR}/package/*.cpp" "${SOURCE_DIR}/layering/*.cmake"
     "${SOURCE_DIR}/docs/*.cmake")
list(SORT tests)

# The files the table rows name: the last cell of each row, when it is
# `folder/file`. Matched in the whole text, since the rows' other cells may
# hold what CMake's lists take apart.
file(READ "${SOURCE_DIR}/README.md" readme)
string(REGEX MATCHALL "\\| `[a-z0-9_]+/[^`|\n]+` \\|[ ]*\n" cells "${readme}")
set(named "")
foreach(cell IN LISTS cells)
  string(REGEX REPLACE "^\\| `([^`]+)`.*$" "\\1" file "${cell}")
  list(APPEND named "${file}")
endforeach()

set(wrong "")
foreach(test IN LISTS tests)
  if(NOT test IN_LIST named)
    string(APPEND wrong "\n  ${test}: a test file that no row of tests/README.md names")
  endif()
endforeach()
foreach(file IN LISTS named)
  if(NOT EXISTS "${SOURCE_DIR}/${file}")
    string(APPEND wrong "\n  ${file}: named in tests/README.md, but there is no such file")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "tests/README.md and the test files disagree:${wrong}")
endif()
list(LENGTH tests count)
message(STATUS "tests/README.md names all ${count} test files")
