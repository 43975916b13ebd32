# Run by CPack after it has installed each package's files into its staging
# folder and before it packs them: manual pages are gzipped (-9n: the best
# compression and no name or time stamp, so the same page gives the same
# bytes), and the programs lose their debug sections. colmerge and wsspick
# keep their symbol table, from which the call listing of a fatal error names
# its frames; colplot has no call listing and is stripped as Debian strips.
file(GLOB pages ${CPACK_TEMPORARY_DIRECTORY}/*/usr/share/man/man1/*.1)
foreach(page IN LISTS pages)
  execute_process(COMMAND ${CPACK_STAGE_GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB programs ${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/*)
foreach(program IN LISTS programs)
  file(READ ${program} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()  # a script
  endif()
  get_filename_component(name ${program} NAME)
  list(FIND CPACK_STAGE_PROGRAMS_KEEP_SYMBOLS ${name} keep)
  if(keep GREATER -1)
    execute_process(COMMAND ${CPACK_STAGE_STRIP} --strip-debug ${program} COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND ${CPACK_STAGE_STRIP} --remove-section=.comment --remove-section=.note
                            --strip-unneeded ${program} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
