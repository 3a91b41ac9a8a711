# Shared by the sound recipes: every sound is 44.1 kHz, 16-bit mono, starts and ends at
# silence so that none clicks, and is levelled to one loudness, so that a tick of the counter
# and a fanfare sit together at one volume.
#
# Loudness is measured as a listener hears it: the sound is weighted like the ear (the lowest
# bass cut, the presence range above 1.5 kHz raised by 4 dB) and the loudest 400 ms of it is
# taken, padded with silence when the sound is shorter. Peak levels would let a short click
# stand far quieter than a long chord with the same peak.
set -eu
RATE="-r 44100 -b 16 -c 1"
LOUDNESS=-21     # dB, of the ear-weighted loudest 400 ms
PEAK_LIMIT=-1    # dBFS; a recipe whose levelled sound peaks higher fails
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# note NAME LENGTH SYNTH... : one synthesised piece in $TMP/NAME.wav
note() {
    name=$1; length=$2; shift 2
    sox -n $RATE "$TMP/$name.wav" synth "$length" "$@"
}

# loudness FILE : the ear-weighted loudness of FILE in dB
loudness() {
    sox "$1" -n highpass 60 treble 4 1500 pad 0.4 0.4 stats -w 0.4 2>&1 | awk '/RMS Pk dB/ { print $4 }'
}

# level IN OUT : OUT is IN brought to the common loudness; fails when that would clip
level() {
    gain=$(awk -v target="$LOUDNESS" -v now="$(loudness "$1")" 'BEGIN { printf "%.2f", target - now }')
    sox "$1" $RATE "$2" gain "$gain"
    peak=$(sox "$2" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
    if awk -v p="$peak" -v limit="$PEAK_LIMIT" 'BEGIN { exit !(p > limit) }'; then
        echo "$2: levelled to $LOUDNESS dB it peaks at $peak dBFS" >&2
        exit 1
    fi
}

# finish OUT FILES... : mixes or joins what the recipe made, fades the ends and levels it
finish() {
    out=$1; shift
    sox "$@" $RATE "$TMP/joined.wav"
    sox "$TMP/joined.wav" $RATE "$TMP/faded.wav" fade h 0.003 -0 0.01
    level "$TMP/faded.wav" "$out"
}

# finish_loop OUT FILES... : joins pieces that are silent at both ends into a loop and levels
# it, without fades, so that its end runs into its start without a seam
finish_loop() {
    out=$1; shift
    sox "$@" $RATE "$TMP/joined.wav"
    level "$TMP/joined.wav" "$out"
}
