# Fails when the core test binary (core library only) links a Qt GUI module.
execute_process(COMMAND ldd ${TARGET_FILE} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${TARGET_FILE}")
endif()
if(libs MATCHES "libQt6(Gui|Widgets|WebEngine)")
  message(FATAL_ERROR "core library links a GUI module:\n${libs}")
endif()
message(STATUS "core links Qt Core/Network only")
