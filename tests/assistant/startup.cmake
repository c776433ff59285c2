# Tests of start-up and the main window.
tq_add_test(test_assistant_startup SOURCES startup_test.cpp LIBS tq_assistant tq_main_window_resources)

# These hold the Home hot key, so they run alone.
tq_add_test(test_assistant_main_window SOURCES main_window_test.cpp
            LIBS tq_assistant tq_main_window_resources SERIAL)
add_executable(main_window_close_helper main_window_close_helper.cpp)
target_link_libraries(main_window_close_helper PRIVATE tq_assistant tq_main_window_resources)
tq_add_test(test_assistant_main_window_close SOURCES main_window_close_test.cpp SERIAL)
add_dependencies(test_assistant_main_window_close main_window_close_helper)
