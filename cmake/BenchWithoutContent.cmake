# Runs a copy of a benchmark program in an empty folder, with no content beside it, and
# fails unless it stops with exit code 1 and says that the game content is missing.
#   cmake -DBENCH=path/to/bench_x -DWORK=scratch/folder -P BenchWithoutContent.cmake
if(NOT BENCH OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DBENCH=PROGRAM -DWORK=FOLDER -P BenchWithoutContent.cmake")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${BENCH}" DESTINATION "${WORK}")
get_filename_component(name "${BENCH}" NAME)
execute_process(
  COMMAND "${WORK}/${name}" --benchmark_min_time=0.001
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
file(REMOVE_RECURSE "${WORK}")
if(NOT rc STREQUAL "1")
  message(FATAL_ERROR "${name} without content exited with ${rc}, not 1\n${out}\n${err}")
endif()
if(NOT err MATCHES "no game content")
  message(FATAL_ERROR "${name} without content did not say so\n${out}\n${err}")
endif()
