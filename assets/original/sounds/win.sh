# A bright rising arpeggio, like a bell over the table.
. "$2"
note c 0.5 pluck C5 fade q 0.002 0.5 0.45
note e 0.5 pluck E5 fade q 0.002 0.5 0.45 pad 0.09
note g 0.5 pluck G5 fade q 0.002 0.5 0.45 pad 0.18
note c2 0.7 pluck C6 fade q 0.002 0.7 0.65 pad 0.27
finish "$1" -m "$TMP/c.wav" "$TMP/e.wav" "$TMP/g.wav" "$TMP/c2.wav"
