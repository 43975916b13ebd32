# The release build is hardened as Debian hardens its packages: libc calls
# whose buffer sizes the compiler knows are checked at run time, and the
# table of library addresses is resolved at start and then read-only. Neither
# changes what a correct program does. Fortified calls need optimisation, so
# the other builds (the tests', the sanitizers') stay as they are. The level
# is set after undefining it, since some compilers predefine another; the
# linker options are ELF's and are used only where the linker takes them.
include(CheckLinkerFlag)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TEXTIO_SANITIZE)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  check_linker_flag(CXX "-Wl,-z,relro,-z,now" TEXTIO_LINKER_TAKES_RELRO_NOW)
  if(TEXTIO_LINKER_TAKES_RELRO_NOW)
    add_link_options(-Wl,-z,relro,-z,now)
  endif()
endif()
