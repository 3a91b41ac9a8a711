# A crisp electronic blip for buttons.
. "$2"
note a 0.035 square 1760 lowpass 4000 fade q 0.001 0.035 0.033
finish "$1" "$TMP/a.wav"
