# The steps the demo scripts share, included by each of them (they run as
# `cmake -P`).

# Stops the demo when one of the -D variables it needs is missing.
function(demo_require demo)
  foreach(var IN LISTS ARGN)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${demo}: -D${var}=... is missing")
    endif()
  endforeach()
endfunction()

# Empties the scratch folder, or makes it.
function(demo_fresh_scratch folder)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
endfunction()

# Runs program in folder with its console input read from replies, in an
# environment without an editor or a display and with the bbedit stand-in of
# tools/ first on PATH; with none of them it only says where its file is.
# Stops the demo when the program ends with a status other than 0.
function(demo_run_program demo program folder replies source_dir)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=VISUAL --unset=EDITOR --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "PATH=${source_dir}/tools:$ENV{PATH}"
            "${program}"
    WORKING_DIRECTORY "${folder}"
    INPUT_FILE "${replies}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    get_filename_component(name "${program}" NAME)
    message(FATAL_ERROR "${demo}: ${name} ended with status ${status}")
  endif()
endfunction()
