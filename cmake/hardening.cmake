# The release build is hardened as Debian hardens its packages: libc calls
# whose buffer sizes the compiler knows are checked at run time, and the
# table of library addresses is resolved at start and then read-only. Neither
# changes what a correct program does. Fortified calls need optimisation, so
# the other builds (the tests', the sanitizers') stay as they are.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TEXTIO_SANITIZE)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_link_options(-Wl,-z,relro,-z,now)
endif()
