# Tests of board reading, window search, clicks and pairing.
