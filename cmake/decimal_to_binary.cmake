# Decimal to binary for float and double (textio/decimal_to_binary.hpp, in
# textio/decimal_to_binary/include, the one header the target exports): the
# standard library's from_chars where it has one for floating point (libc++
# gains it only in version 20), otherwise fast_float's, a header-only
# library. TEXTIO_DECIMAL_TO_BINARY=std or fast_float forces one path, for
# the tests and the benchmarks of both.
#
# fast_float is needed in every build all the same: the real field scanner
# takes its Eisel-Lemire conversion (textio/src/field/eisel_lemire.hpp).
set(TEXTIO_DECIMAL_TO_BINARY "auto" CACHE STRING "Decimal to binary conversion: auto, std or fast_float")
set_property(CACHE TEXTIO_DECIMAL_TO_BINARY PROPERTY STRINGS auto std fast_float)

include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <charconv>
int main() {
  const char text[] = "1.5e3";
  float f = 0.0f;
  double d = 0.0;
  return static_cast<int>(std::from_chars(text, text + 5, f).ec) +
         static_cast<int>(std::from_chars(text, text + 5, d).ec);
}
]] TEXTIO_HAVE_FLOATING_FROM_CHARS)

if(TEXTIO_DECIMAL_TO_BINARY STREQUAL "auto")
  if(TEXTIO_HAVE_FLOATING_FROM_CHARS)
    set(decimal_path std)
  else()
    set(decimal_path fast_float)
  endif()
elseif(TEXTIO_DECIMAL_TO_BINARY STREQUAL "std")
  if(NOT TEXTIO_HAVE_FLOATING_FROM_CHARS)
    message(FATAL_ERROR "TEXTIO_DECIMAL_TO_BINARY=std: this C++ library has no std::from_chars for float and double")
  endif()
  set(decimal_path std)
elseif(TEXTIO_DECIMAL_TO_BINARY STREQUAL "fast_float")
  set(decimal_path fast_float)
else()
  message(FATAL_ERROR "TEXTIO_DECIMAL_TO_BINARY is '${TEXTIO_DECIMAL_TO_BINARY}': auto, std or fast_float")
endif()

find_package(FastFloat REQUIRED)
add_library(decimal_to_binary INTERFACE)
target_include_directories(decimal_to_binary INTERFACE ${PROJECT_SOURCE_DIR}/textio/decimal_to_binary/include)
target_compile_features(decimal_to_binary INTERFACE cxx_std_20)
target_link_libraries(decimal_to_binary INTERFACE FastFloat::fast_float)
if(decimal_path STREQUAL "fast_float")
  target_compile_definitions(decimal_to_binary INTERFACE TEXTIO_DECIMAL_TO_BINARY_FAST_FLOAT=1)
else()
  target_compile_definitions(decimal_to_binary INTERFACE TEXTIO_DECIMAL_TO_BINARY_FAST_FLOAT=0)
endif()
message(STATUS "Decimal to binary: ${decimal_path}")
