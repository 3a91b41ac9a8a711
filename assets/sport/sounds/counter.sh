# A scoreboard ticking over: eight blips a half second, silent at both ends, so the loop is seamless.
. "$2"
note tick 2756s square 1318 lowpass 3000 fade q 0.001 0.025 0.024 pad 0 0.0375
finish_loop "$1" "$TMP/tick.wav" "$TMP/tick.wav" "$TMP/tick.wav" "$TMP/tick.wav" "$TMP/tick.wav" "$TMP/tick.wav" "$TMP/tick.wav" "$TMP/tick.wav"
