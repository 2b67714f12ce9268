# The project's scripts, with stand-ins for the tools they call.
add_test(NAME scripts_run COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_test.sh)
