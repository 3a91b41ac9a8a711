# A short stadium fanfare over a swell of cheering.
. "$2"
note crowd 1.1 pinknoise band 1200 1800 fade q 0.3 1.1 0.5 gain -10
note g 0.25 sawtooth G4 lowpass 2500 fade q 0.01 0.25 0.05
note c 0.25 sawtooth C5 lowpass 2500 fade q 0.01 0.25 0.05 pad 0.15
note e 0.6 sawtooth E5 sawtooth G5 lowpass 2500 fade q 0.01 0.6 0.3 pad 0.3
finish "$1" -m "$TMP/crowd.wav" "$TMP/g.wav" "$TMP/c.wav" "$TMP/e.wav"
