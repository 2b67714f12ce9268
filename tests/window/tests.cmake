# The window host: unit tests under SDL's dummy driver, and a real window under Xvfb typed into
# with xdotool (tests/window/real_window_test.sh).
set(WINDOW_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(key_echo ${WINDOW_TEST_DIR}/key_echo.cpp)
target_link_libraries(key_echo PRIVATE platform_sdl)
target_link_options(key_echo PRIVATE ${WINDOW_PROGRAM_LINK_OPTIONS})  # started as the programs are

add_executable(window_tests ${WINDOW_TEST_DIR}/SdlHostTest.cpp)
target_link_libraries(window_tests PRIVATE platform_sdl GTest::gtest GTest::gtest_main)
gtest_discover_tests(window_tests DISCOVERY_TIMEOUT 60)

# A screen that takes the canvas at twice its size; a 1366 x 768 screen whose desktop keeps 32
# pixels for a panel and 30 for the window's title bar, where it still fits at 1x; and a screen
# too small for it, where it is shrunk.
add_test(NAME real_window COMMAND ${WINDOW_TEST_DIR}/real_window_test.sh $<TARGET_FILE:key_echo> 2600x1500 2)
add_test(NAME real_window_laptop_screen
         COMMAND ${WINDOW_TEST_DIR}/real_window_test.sh $<TARGET_FILE:key_echo> 1366x768 1 "0 62 1366 706")
add_test(NAME real_window_small_screen COMMAND ${WINDOW_TEST_DIR}/real_window_test.sh $<TARGET_FILE:key_echo> 1024x600 shrunk)
# The picture sent without shared memory (a remote display), from memory SDL allocates; and drawn
# through SDL's own renderer, as SDL_FRAMEBUFFER_ACCELERATION=1 asks, which shows the whole surface.
add_test(NAME real_window_without_shared_memory
         COMMAND ${WINDOW_TEST_DIR}/real_window_test.sh $<TARGET_FILE:key_echo> 2600x1500 2)
set_tests_properties(real_window_without_shared_memory PROPERTIES ENVIRONMENT "XVFB_OPTIONS=-extension MIT-SHM")
add_test(NAME real_window_through_a_renderer COMMAND ${WINDOW_TEST_DIR}/real_window_test.sh $<TARGET_FILE:key_echo> 1366x768 1)
# (The GL driver under SDL's renderer leaves allocations behind when SDL unloads it: not ours.)
set_tests_properties(real_window_through_a_renderer PROPERTIES
  ENVIRONMENT "SDL_FRAMEBUFFER_ACCELERATION=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
# A sanitizer build on a machine busy with the soaks takes a minute; the timeout only guards a hang.
set_tests_properties(real_window real_window_laptop_screen real_window_small_screen real_window_without_shared_memory
                     real_window_through_a_renderer PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
