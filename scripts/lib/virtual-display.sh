# Starts Xvfb on a free display number, exports DISPLAY and stops it when the shell exits.
#   start_virtual_display [WIDTHxHEIGHTxDEPTH]   (1920x1080x24 when not given)
start_virtual_display() {
    local n screen=${1:-1920x1080x24}
    for n in $(seq 91 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    trap 'kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true' EXIT
    for _ in $(seq 1 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    export DISPLAY=":$n"
}
