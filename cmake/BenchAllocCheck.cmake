# Runs one benchmark program briefly and fails when any of its benchmarks reports an
# allocs_per_frame counter above 0. Allocation counts are exact, so a short run is enough
# and the result does not depend on the machine's speed.
#   cmake -DBENCH=path/to/bench_x [-DMIN_TIME=0.005] -P BenchAllocCheck.cmake
if(NOT BENCH)
  message(FATAL_ERROR "usage: cmake -DBENCH=PROGRAM [-DMIN_TIME=SECONDS] -P BenchAllocCheck.cmake")
endif()
if(NOT MIN_TIME)
  set(MIN_TIME 0.005)
endif()

execute_process(
  COMMAND "${BENCH}" --benchmark_min_time=${MIN_TIME} --benchmark_format=json
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BENCH} exited with ${rc}\n${err}")
endif()

string(JSON count ERROR_VARIABLE jsonError LENGTH "${out}" benchmarks)
if(jsonError)
  message(FATAL_ERROR "${BENCH}: no benchmark results in its output (${jsonError})\n${out}\n${err}")
endif()

set(failed 0)
set(checked 0)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${out}" benchmarks ${i} name)
    string(JSON skipped ERROR_VARIABLE noError GET "${out}" benchmarks ${i} error_occurred)
    if(skipped)
      string(JSON why ERROR_VARIABLE noMessage GET "${out}" benchmarks ${i} error_message)
      message(SEND_ERROR "${name}: did not run: ${why}")
      set(failed 1)
      continue()
    endif()
    string(JSON allocs ERROR_VARIABLE noCounter GET "${out}" benchmarks ${i} allocs_per_frame)
    if(noCounter)
      continue()  # not a per-frame benchmark
    endif()
    math(EXPR checked "${checked} + 1")
    if(allocs GREATER 0)
      message(SEND_ERROR "${name}: allocs_per_frame is ${allocs}, a steady frame must not allocate")
      set(failed 1)
    else()
      message(STATUS "${name}: allocs_per_frame 0")
    endif()
  endforeach()
endif()
if(failed)
  message(FATAL_ERROR "${BENCH}: steady frames allocate")
endif()
if(checked EQUAL 0)
  # The program is listed because its source reports the counter; a run without it means
  # the counter was renamed or the benchmarks were filtered away.
  message(FATAL_ERROR "${BENCH}: no benchmark reported allocs_per_frame")
endif()
message(STATUS "${BENCH}: ${checked} per-frame benchmarks allocate nothing")
