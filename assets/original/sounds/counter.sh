# Coins counted out: five ticks a half second, each silent at its start and end, so the
# loop has no seam.
. "$2"
note tick 0.1 sine 2093 fade q 0.001 0.05 0.048 pad 0 0.05
note tock 0.1 sine 1568 fade q 0.001 0.05 0.048 pad 0 0.05
sox "$TMP/tick.wav" "$TMP/tock.wav" "$TMP/tick.wav" "$TMP/tock.wav" "$TMP/tick.wav" $RATE "$TMP/run.wav"
sox "$TMP/run.wav" $RATE "$1" gain -n -8
