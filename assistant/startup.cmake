# Start-up and the main window: sources of tq_assistant, and the program.
target_sources(tq_assistant PRIVATE
  program_entry.cpp
  main_window.cpp
  main_window_closing.cpp
  main_window_definition.cpp
  notices.cpp)

add_executable(tilmarq WIN32 main.cpp)
target_link_libraries(tilmarq PRIVATE tq_assistant tq_main_window_resources)
