# Tests of start-up and the main window.
# A helper that closes the message boxes that tests of the main window meet.
add_library(tq_notice_closer STATIC notice_closer.cpp)
target_link_libraries(tq_notice_closer PUBLIC tq_toolkit)
tq_add_test(test_assistant_notices SOURCES notices_test.cpp LIBS tq_assistant tq_notice_closer)
tq_add_test(test_assistant_startup SOURCES startup_test.cpp LIBS tq_assistant tq_main_window_resources)

# These hold the Home hot key, so they run alone.
tq_add_test(test_assistant_main_window SOURCES main_window_test.cpp
            LIBS tq_assistant tq_main_window_resources tq_notice_closer SERIAL)
add_executable(main_window_close_helper main_window_close_helper.cpp)
target_link_libraries(main_window_close_helper PRIVATE tq_assistant tq_main_window_resources tq_notice_closer)
tq_add_test(test_assistant_main_window_close SOURCES main_window_close_test.cpp SERIAL)
add_dependencies(test_assistant_main_window_close main_window_close_helper)
add_executable(second_close_helper second_close_helper.cpp)
target_link_libraries(second_close_helper PRIVATE tq_assistant)
tq_add_test(test_assistant_second_close SOURCES second_close_test.cpp)
add_dependencies(test_assistant_second_close second_close_helper)
