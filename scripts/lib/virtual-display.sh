# Starts Xvfb on a free display number, exports DISPLAY and stops it when the shell exits.
# Xvfb chooses the number itself and tells it through a pipe: a number whose lock file is
# missing may still be taken, by a server in another root or one that is just starting.
#   start_virtual_display [WIDTHxHEIGHTxDEPTH]   (1920x1080x24 when not given)
start_virtual_display() {
    local fifo display screen=${1:-1920x1080x24}
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    trap 'kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true' EXIT
    if ! read -r -t 20 display <"$fifo"; then
        rm -f "$fifo"
        echo "The virtual display (Xvfb) did not start." >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$display"
}
