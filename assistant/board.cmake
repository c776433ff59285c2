# Board reading, window search, posted clicks and pairing: sources of tq_assistant.
target_sources(tq_assistant PRIVATE
  board_capture.cpp
  empty_cell_rule.cpp
  capture_conditions.cpp
  tile_reading_cache.cpp
  gbk_matching.cpp
  window_search.cpp
  game_board_reading.cpp
  hot_key_feedback.cpp
  posted_clicks.cpp
  link_rule.cpp
  pair_search.cpp
  pair_finding.cpp
  pair_timer.cpp)
