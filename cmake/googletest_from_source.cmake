# GoogleTest built at configure time from its sources (Debian's googletest
# package puts them in /usr/src/googletest), with this build's compilers and
# C++ flags, so that the tests and GoogleTest use the same C++ library: a
# libc++ build cannot link the libstdc++ GoogleTest of libgtest-dev. It is
# installed into the build tree and found there like an installed one.
set(TEXTIO_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest's sources, for TEXTIO_GTEST_FROM_SOURCE")
if(NOT EXISTS "${TEXTIO_GTEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest sources in TEXTIO_GTEST_SOURCE_DIR (${TEXTIO_GTEST_SOURCE_DIR}): "
                      "install Debian's googletest package or set the folder")
endif()

set(gtest_work "${PROJECT_BINARY_DIR}/googletest")
set(gtest_args
  -G "${CMAKE_GENERATOR}"
  "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
  "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
  "-DCMAKE_BUILD_TYPE=Release"
  "-DCMAKE_INSTALL_PREFIX=${gtest_work}/install"
  -DBUILD_GMOCK=OFF
  -DINSTALL_GTEST=ON)
# GoogleTest's project enables C as well: the same compiler family for it.
if(CMAKE_C_COMPILER)
  list(APPEND gtest_args "-DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}")
endif()
if(CMAKE_MAKE_PROGRAM)
  list(APPEND gtest_args "-DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}")
endif()

message(STATUS "Building GoogleTest from ${TEXTIO_GTEST_SOURCE_DIR} (log: ${gtest_work}/build.log)")
file(REMOVE "${gtest_work}/build.log")
foreach(step configure build install)
  if(step STREQUAL "configure")
    set(command "${CMAKE_COMMAND}" -S "${TEXTIO_GTEST_SOURCE_DIR}" -B "${gtest_work}/build" ${gtest_args})
  elseif(step STREQUAL "build")
    set(command "${CMAKE_COMMAND}" --build "${gtest_work}/build" -j 2)
  else()
    set(command "${CMAKE_COMMAND}" --install "${gtest_work}/build")
  endif()
  execute_process(COMMAND ${command} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  file(APPEND "${gtest_work}/build.log" "${output}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "GoogleTest's ${step} step failed:\n${output}")
  endif()
endforeach()

find_package(GTest CONFIG REQUIRED PATHS "${gtest_work}/install" NO_DEFAULT_PATH)
