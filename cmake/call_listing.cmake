# The call listing of a fatal report comes in one of three forms
# (textio/src/listing/):
#   libdw     function names, inlined calls and source lines, read from the
#             program file with libdw (elfutils);
#   portable  function names from backtrace() and dladdr(), which glibc,
#             macOS and the BSDs have;
#   none      one line saying that the system gives no call listing, where
#             backtrace() or dladdr() is missing (musl).
# TEXTIO_CALL_LISTING=auto takes libdw when pkg-config finds it, otherwise
# portable. TEXTIO_CALL_LISTING_FORM holds the form the build has.
optional_library(TEXTIO_CALL_LISTING PREFIX LIBDW MODULES libdw CHOICES auto libdw portable
                 DOC "Call listing of a fatal report: auto, libdw or portable"
                 NEEDED "libdw and pkg-config are needed (Debian: libdw-dev pkg-config)")
set(TEXTIO_CALL_LISTING_FORM portable)
if(LIBDW_FOUND)
  set(TEXTIO_CALL_LISTING_FORM libdw)
endif()

# backtrace() is in the C library, or in libexecinfo (the BSDs, where it is
# installed); dladdr() in the C library or libdl.
if(TEXTIO_CALL_LISTING_FORM STREQUAL "portable")
  include(CheckCXXSymbolExists)
  find_library(TEXTIO_EXECINFO_LIBRARY execinfo)
  mark_as_advanced(TEXTIO_EXECINFO_LIBRARY)
  set(TEXTIO_LISTING_LIBRARIES ${CMAKE_DL_LIBS})
  if(TEXTIO_EXECINFO_LIBRARY)
    list(APPEND TEXTIO_LISTING_LIBRARIES ${TEXTIO_EXECINFO_LIBRARY})
  endif()
  set(CMAKE_REQUIRED_LIBRARIES ${TEXTIO_LISTING_LIBRARIES})
  check_cxx_symbol_exists(backtrace execinfo.h TEXTIO_HAVE_BACKTRACE)
  check_cxx_symbol_exists(dladdr dlfcn.h TEXTIO_HAVE_DLADDR)
  unset(CMAKE_REQUIRED_LIBRARIES)
  if(NOT TEXTIO_HAVE_BACKTRACE OR NOT TEXTIO_HAVE_DLADDR)
    set(TEXTIO_CALL_LISTING_FORM none)
  endif()
endif()
message(STATUS "Call listing of a fatal report: ${TEXTIO_CALL_LISTING_FORM}")

# A program that can print a call listing: in a portable build it exports
# its symbols, so that dladdr() names its functions.
function(textio_listing_program target)
  if(TEXTIO_CALL_LISTING_FORM STREQUAL "portable")
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  endif()
endfunction()
