# Tests of board reading, window search, clicks and pairing.

# Synthetic game-window pictures and a window that shows them, shared with the board benchmark.
add_library(tq_board_test_pictures STATIC board_pictures.cpp picture_window.cpp)
target_link_libraries(tq_board_test_pictures PUBLIC tq_assistant)
target_include_directories(tq_board_test_pictures PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

tq_add_test(test_assistant_bitmap_packing SOURCES bitmap_and_packing_test.cpp LIBS tq_runtime)
tq_add_test(test_assistant_board_classification SOURCES board_classification_test.cpp empty_cell_rule_test.cpp
            LIBS tq_board_test_pictures)
tq_add_test(test_assistant_pairing SOURCES link_rule_test.cpp pair_search_test.cpp posted_clicks_test.cpp
            LIBS tq_assistant)

add_executable(window_owner_helper window_owner_helper.cpp)
target_link_options(window_owner_helper PRIVATE -municode)
tq_add_test(test_assistant_window_search SOURCES window_search_test.cpp LIBS tq_assistant)
add_dependencies(test_assistant_window_search window_owner_helper)

# These put windows on screen, move the cursor and hold the Home hot key.
tq_add_test(test_assistant_game_capture SOURCES game_window_capture_test.cpp
            LIBS tq_board_test_pictures SERIAL)
tq_add_test(test_assistant_home_press SOURCES home_press_test.cpp
            LIBS tq_board_test_pictures tq_main_window_resources SERIAL)
