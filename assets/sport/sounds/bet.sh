# A ball kicked: a low thump with a leather slap.
. "$2"
note thump 0.12 sine 110:55 fade q 0.001 0.12 0.11
note slap 0.04 whitenoise band 1800 1500 fade q 0.001 0.04 0.038 gain -6
finish "$1" -m "$TMP/thump.wav" "$TMP/slap.wav"
