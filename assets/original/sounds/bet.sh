# Two clay chips landing on felt.
. "$2"
note a 0.05 pinknoise band 3200 1400 fade q 0.001 0.05 0.045
note b 0.06 pinknoise band 2600 1200 fade q 0.001 0.06 0.055 pad 0.085
note ring 0.145 sine 2400 fade q 0.002 0.145 0.14 gain -18
finish "$1" -m "$TMP/a.wav" "$TMP/b.wav" "$TMP/ring.wav"
