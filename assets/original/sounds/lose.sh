# Two soft falling notes: a shrug, not a buzzer.
. "$2"
note a 0.3 sine G4 sine D5 fade q 0.01 0.3 0.25 gain -3
note b 0.45 sine Eb4 sine Bb4 fade q 0.01 0.45 0.4 gain -3 pad 0.22
finish "$1" -m "$TMP/a.wav" "$TMP/b.wav"
