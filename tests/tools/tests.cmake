# The developer tools, run as a developer runs them.
set(TOOLS_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})
if(TARGET runner AND TARGET dorvik_program)
  add_test(NAME runner_records_formulas COMMAND ${TOOLS_TEST_DIR}/runner_test.sh $<TARGET_FILE:runner>)
  add_test(NAME runner_reads_keys_file COMMAND ${TOOLS_TEST_DIR}/runner_keys_file_test.sh $<TARGET_FILE:runner>)
  add_test(NAME runner_reports_failures COMMAND ${TOOLS_TEST_DIR}/runner_errors_test.sh $<TARGET_FILE:runner>)
endif()
