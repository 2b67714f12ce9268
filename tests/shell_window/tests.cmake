# A drill program in a real window under Xvfb, typed into with xdotool: the main menu's "3" ends
# it, and closing the window at the answer line ends it, both with status 0. Without a display it
# says so and ends with status 1.
set(SHELL_WINDOW_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})
if(TARGET dorvik)
  add_test(NAME shell_real_window
           COMMAND ${SHELL_WINDOW_TEST_DIR}/shell_window_test.sh $<TARGET_FILE:dorvik> Dorvik)
  # In the sanitizer build the closes are checked for leaks too, with no suppressions given here.
  set_tests_properties(shell_real_window PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
  add_test(NAME no_display COMMAND ${SHELL_WINDOW_TEST_DIR}/no_display_test.sh $<TARGET_FILE:dorvik> dorvik)
endif()
