# optional_library(<option> PREFIX <prefix> MODULES <module>... CHOICES <auto> <need> <without>
#                  DOC <text> NEEDED <text>): a library found by pkg-config that the build can go without.
# The cache option <option> takes one of the three CHOICES: <auto> uses the
# library when pkg-config finds it, <need> requires it (the configuration
# fails with the NEEDED text when it is missing), <without> leaves it out.
# Sets <prefix>_FOUND when the build uses it, through the imported target
# PkgConfig::<prefix>.
function(optional_library option)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;DOC;NEEDED" "MODULES;CHOICES")
  list(GET arg_CHOICES 0 auto)
  list(GET arg_CHOICES 1 need)
  list(GET arg_CHOICES 2 without)
  set(${option} ${auto} CACHE STRING "${arg_DOC}")
  set_property(CACHE ${option} PROPERTY STRINGS ${arg_CHOICES})
  set(value "${${option}}")
  if(NOT value IN_LIST arg_CHOICES)
    message(FATAL_ERROR "${option} is '${value}'; it takes ${auto}, ${need} or ${without}")
  endif()

  set(found OFF)
  if(NOT value STREQUAL without)
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
      pkg_check_modules(${arg_PREFIX} QUIET IMPORTED_TARGET GLOBAL ${arg_MODULES})
      if(${arg_PREFIX}_FOUND)
        set(found ON)
      endif()
    endif()
    if(NOT found AND value STREQUAL need)
      message(FATAL_ERROR "${option}=${value}: ${arg_NEEDED}")
    endif()
  endif()
  set(${arg_PREFIX}_FOUND ${found} PARENT_SCOPE)
endfunction()
