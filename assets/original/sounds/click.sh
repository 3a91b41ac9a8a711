# A soft wooden tick for buttons.
. "$2"
note a 0.04 sine 1400 fade q 0.001 0.04 0.038
note b 0.04 pinknoise band 2500 1000 fade q 0.001 0.03 0.028 gain -8
finish "$1" -m "$TMP/a.wav" "$TMP/b.wav"
