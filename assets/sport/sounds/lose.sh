# The crowd sighs: a falling horn over a fading murmur.
. "$2"
note horn 0.6 sawtooth A3:E3 lowpass 1200 fade q 0.02 0.6 0.4
note crowd 0.7 pinknoise band 700 800 fade q 0.05 0.7 0.6 gain -12
finish "$1" -m "$TMP/horn.wav" "$TMP/crowd.wav"
