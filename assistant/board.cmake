# Board reading, window search, posted clicks and pairing: sources of tq_assistant.
