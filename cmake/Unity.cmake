# Unity builds: the test command compiles everything twice from scratch, and most of that
# time is spent reading the same headers again. Batching sources into one compiler run
# each cuts it by about half. Files whose file-local names clash with another file's
# are compiled on their own.
option(QUILLET_UNITY_BUILD "Compile the libraries' sources in batches (the test command turns it on)" OFF)

# The tests stay one file per compiler run: their file-local helpers repeat by design.
function(quillet_unity target)
  if(QUILLET_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# Test files are batched in smaller groups: they repeat file-local helper names more often,
# and the ones that clash are listed below.
function(quillet_unity_tests target)
  if(QUILLET_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# Source properties belong to the folder that sets them: each CMakeLists calls this.
function(quillet_unity_exclusions)
  set(files
    engine/app/App.cpp
    engine/core/Routine.cpp
    puzzle/GameManager.cpp
    app/script/ScriptRunner.cpp
    tests/framework/models/NoticeCenterTest.cpp
    tests/ui/animation/UIAnimationTest.cpp
    tests/tools/TableCommandsTest.cpp
    tests/engine/gui/PointerInputTest.cpp
  )
  list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/)
  # The desktop program's own files stay apart, so tools that link the game library do
  # not pull in the host stand-in the program starts.
  file(GLOB_RECURSE app_files ${CMAKE_SOURCE_DIR}/app/*.cpp)
  set_source_files_properties(${files} ${app_files} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
