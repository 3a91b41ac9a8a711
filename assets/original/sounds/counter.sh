# Coins counted out: a high and a low tick by turns, ten a second, each silent at its start
# and end; an even number of them, so that the loop keeps its rhythm and has no seam.
. "$2"
note tick 0.1 sine 2093 fade q 0.001 0.05 0.048 pad 0 0.05
note tock 0.1 sine 1568 fade q 0.001 0.05 0.048 pad 0 0.05
finish_loop "$1" "$TMP/tick.wav" "$TMP/tock.wav" "$TMP/tick.wav" "$TMP/tock.wav"
