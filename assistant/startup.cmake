# Start-up and the main window: sources of tq_assistant, and the program.
