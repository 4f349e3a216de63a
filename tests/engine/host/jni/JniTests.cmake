# The JNI host binding against a real Java VM started inside the test process. The
# fake host and our bridge class are compiled into a folder that only the test's own
# class loader sees.
set(JNI_TEST_CLASSES ${CMAKE_BINARY_DIR}/jni-test-classes)
set(JNI_JAVA_SOURCES
  ${CMAKE_SOURCE_DIR}/tests/engine/host/jni/java/com/block/vornix/quillet/stageevent/StageEventHandler.java
  ${CMAKE_SOURCE_DIR}/android/app/src/main/java/com/block/vornix/quillet/stageevent/StageBridge.java)
add_custom_command(
  OUTPUT ${JNI_TEST_CLASSES}/.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${JNI_TEST_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 --release 11 -d ${JNI_TEST_CLASSES} ${JNI_JAVA_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${JNI_TEST_CLASSES}/.stamp
  DEPENDS ${JNI_JAVA_SOURCES}
  COMMENT "Compiling the Java side of the JNI test")
add_custom_target(jni_test_classes DEPENDS ${JNI_TEST_CLASSES}/.stamp)

file(GLOB JNI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/tests/host/jni/*.cpp)
quillet_test_binary(jni_tests ${JNI_TEST_SOURCES})
target_link_libraries(jni_tests PRIVATE engine_jni ${JAVA_JVM_LIBRARY})
target_compile_definitions(jni_tests PRIVATE QUILLET_JNI_CLASSES="${JNI_TEST_CLASSES}")
get_filename_component(JVM_LIBRARY_DIR ${JAVA_JVM_LIBRARY} DIRECTORY)
set_target_properties(jni_tests PROPERTIES BUILD_RPATH ${JVM_LIBRARY_DIR})
add_dependencies(jni_tests jni_test_classes)
