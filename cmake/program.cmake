# add_program(NAME [CALL_LISTING] LINK <libraries>... [RENDERER <source> RENDERER_LINK <libraries>...]
#             [TWIN <name> TWIN_RENDERER <source>]):
# one of the programs, laid out as all of them are. Its sources are
# NAME/src/*.cpp and those of its job folders, NAME/src/*/*.cpp; all but the
# entry src/main.cpp form the library NAME_core, with the public headers of
# NAME/include and the private ones beside the sources (a job folder's
# included as "<folder>/<name>.hpp"), so that tests and fuzz targets can run
# its parts in process. A program without NAME/include keeps every header
# beside its source: src/ is then the include root of whatever links NAME_core. LINK takes target_link_libraries' words: libraries
# after PRIVATE are the sources' own. The program is the entry linked with
# that library; CALL_LISTING links what its error reports' call listing
# needs. RENDERER is a source deeper in src/ that the build chose for the
# program alone among several, and RENDERER_LINK the libraries it needs.
# TWIN is the same program with TWIN_RENDERER instead, built only when
# something depends on it (the tests of what the other renderer does) and
# never installed. The program installs with its manual page docs/NAME.1.
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CALL_LISTING" "RENDERER;TWIN;TWIN_RENDERER" "LINK;RENDERER_LINK")
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/src)
  file(GLOB sources CONFIGURE_DEPENDS ${src}/*.cpp ${src}/*/*.cpp)
  list(REMOVE_ITEM sources ${src}/main.cpp)
  add_library(${name}_core STATIC ${sources})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include PRIVATE ${src})
  else()
    target_include_directories(${name}_core PUBLIC ${src})
  endif()
  target_link_libraries(${name}_core PUBLIC ${arg_LINK})

  add_executable(${name} src/main.cpp)
  target_include_directories(${name} PRIVATE ${src})
  target_link_libraries(${name} PRIVATE ${name}_core)
  if(arg_RENDERER)
    target_sources(${name} PRIVATE ${arg_RENDERER})
    target_link_libraries(${name} PRIVATE ${arg_RENDERER_LINK})
  endif()
  if(arg_CALL_LISTING)
    textio_listing_program(${name})
  endif()
  if(arg_TWIN)
    add_executable(${arg_TWIN} EXCLUDE_FROM_ALL src/main.cpp ${arg_TWIN_RENDERER})
    target_include_directories(${arg_TWIN} PRIVATE ${src})
    target_link_libraries(${arg_TWIN} PRIVATE ${name}_core)
  endif()

  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/docs/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
