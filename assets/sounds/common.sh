# Shared by the sound recipes: every sound is 44.1 kHz, 16-bit mono, peaks at -6 dBFS and
# starts and ends at silence, so that none clicks and all sit at one level.
set -eu
RATE="-r 44100 -b 16 -c 1"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# note NAME LENGTH SYNTH... : one synthesised piece in $TMP/NAME.wav
note() {
    name=$1; length=$2; shift 2
    sox -n $RATE "$TMP/$name.wav" synth "$length" "$@"
}

# finish OUT FILES... : mixes or joins what the recipe made, then levels and fades the ends
finish() {
    out=$1; shift
    sox "$@" $RATE "$TMP/joined.wav"
    sox "$TMP/joined.wav" $RATE "$out" gain -n -6 fade h 0.003 -0 0.01
}
