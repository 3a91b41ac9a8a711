# Drives a built client as a player would, with real mouse and key input on a virtual display,
# and watches it from outside: the screen, sampled in a few stage areas, and the calls that the
# practice server answered (its --log). Sourced by scripts/play-through and scripts/screenshots.
#
# The script that sources it sets `work` (a scratch folder), `out` (where logs land) and
# `server_log` (the server's --log file), and defines `fail MESSAGE` (report and exit) and
# `note TEXT` (a line of its steps log).

# --- Where things are, in stage points (the stage is 480 by 270) ------------------------------
# A rectangle is "x y width height"; a point to tap is "x y".
login_user_field="372 81 20 14"
login_password_field="372 111 20 14"
login_user_text="173 81 48 14"
login_password_text="173 111 48 14"
login_button="262 172 40 8"
login_user_tap="282 88"
login_password_tap="282 118"
login_quit_tap="430 238"
announcement_page=("230 52 40 6" "390 52 40 8" "390 212 40 10")
announcement_ok="220 245 40 8"
announcement_ok_tap="240 249"
nickname_field="300 117 120 14"
nickname_text="53 117 48 14"
nickname_above_field="300 80 120 14"
nickname_ok="220 173 40 8"
nickname_tap="240 124"
nickname_ok_tap="240 177"
dialog_title="120 64 38 24"
dialog_ok="225 188 30 10"
dialog_ok_tap="240 194"
dialog_yes="140 186 40 10"
dialog_yes_tap="160 192"
menubar_menu="8 6 24 16"
menu_tap="20 15"
menu_catalogue_tap="44 43"
menu_logout_tap="44 121"
catalogue_type_10c="96 244 34 12"
catalogue_type_10c_tap="113 250"
catalogue_first_row="8 68 100 10"
catalogue_first_name="33 69 45 9"
catalogue_row_pitch=18
catalogue_rows=8
table_bet="416 128 56 38"
table_deal="416 183 56 38"
table_bet_tap="444 149"
table_deal_tap="444 204"
table_felt_tap="300 150"

xvfb_pid='' server_pid='' client_pid='' wid='' window_width=''
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

client_alive() {
    [ -z "$client_pid" ] && return 0
    kill -0 "$client_pid" 2>/dev/null && return 0
    local status=0
    wait "$client_pid" || status=$?
    client_pid=''
    fail "the client ended by itself (exit status $status)"
}

# Runs a check every tenth of a second until it passes; fails after `seconds`.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        client_alive
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $seconds s"
        sleep 0.1
    done
}

# --- The screen -------------------------------------------------------------------------------

# Where the window lies on the display, window pixels per stage point and the stage's origin
# in the window: the stage is fitted into the window whole, centred, with bars on two sides.
fit() {
    local geometry
    geometry=$(xdotool getwindowgeometry "$wid" 2>/dev/null |
        sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p; s/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' |
        paste -sd' ')
    read -r window_x window_y window_width window_height <<<"$geometry" || return 1
    [ -n "$window_height" ] || return 1
    read -r scale left top < <(echo "$window_width $window_height" | awk '{
        s = $1 / 480 < $2 / 270 ? $1 / 480 : $2 / 270
        printf "%f %f %f\n", s, ($1 - 480 * s) / 2, ($2 - 270 * s) / 2 }')
}

# A stage rectangle "x y w h" as ImageMagick geometry in the window.
crop_of() {
    echo "$1" | awk -v s="$scale" -v l="$left" -v t="$top" '{
        printf "%dx%d+%d+%d\n", $3 * s, $4 * s, l + $1 * s, t + $2 * s }'
}

# Taps a stage point: the pointer moves there on the display and clicks.
tap() {
    note "tap at $1"
    local x y
    read -r x y < <(echo "$1" | awk -v s="$scale" -v l="$left" -v t="$top" -v wx="$window_x" -v wy="$window_y" '{
        printf "%d %d\n", wx + l + $1 * s, wy + t + $2 * s }')
    xdotool mousemove "$x" "$y" click 1
}

type_text() { xdotool type --delay 40 "$1"; }

# The window's pixels, cut from the whole display: asked for a window by its ID, import waits
# for a mouse click when that window is not viewable.
shoot() {
    fit || { window_found && fit; } || return 1
    import -window root -crop "${window_width}x${window_height}+${window_x}+${window_y}" +repage \
        "$work/shot.png" 2>/dev/null
}

# The mean colour of a stage rectangle in the last shot, as "red green blue" from 0 to 255,
# and its darkest value.
mean_of() {
    convert "$work/shot.png" -crop "$(crop_of "$1")" +repage -scale '1x1!' \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
darkest_of() {
    convert "$work/shot.png" -crop "$(crop_of "$1")" +repage -colorspace Gray -format '%[fx:int(255*minima)]' info:
}

# What an area looks like, from its mean colour. white: a text field or a page; lit: a red
# button that can be pressed; cream: the title of a dialog; light: a row of the table list;
# yellow: the chosen row; menu-row: a row of the open menu, grey-brown with its text; pale:
# the title of a dialog in either theme.
looks_like() {
    local look=$1 r=$2 g=$3 b=$4
    case $look in
    white) [ "$r" -ge 235 ] && [ "$g" -ge 235 ] && [ "$b" -ge 235 ] ;;
    not-white) ! looks_like white "$r" "$g" "$b" ;;
    lit) [ "$r" -ge 110 ] && [ $((r - g)) -ge 50 ] && [ $((r - b)) -ge 45 ] ;;
    not-lit) ! looks_like lit "$r" "$g" "$b" ;;
    cream) [ "$r" -ge 215 ] && [ "$g" -ge 195 ] && [ "$b" -ge 130 ] && [ "$b" -lt "$g" ] ;;
    pale) [ "$r" -ge 190 ] && [ "$g" -ge 190 ] && [ "$b" -ge 130 ] ;;
    light) [ "$r" -ge 140 ] && [ "$g" -ge 140 ] && [ "$b" -ge 140 ] ;;
    yellow) [ "$r" -ge 200 ] && [ "$g" -ge 200 ] && [ "$b" -lt 120 ] ;;
    menu-row) [ "$r" -ge 50 ] && [ "$r" -lt 200 ] && [ "$g" -ge $((r - 30)) ] && [ "$g" -le $((r + 10)) ] &&
        [ "$b" -ge $((r - 40)) ] ;;
    *) fail "unknown look '$look'" ;;
    esac
}

# True when a stage rectangle of the last shot holds dark text, as a field does once typed in.
has_text() { [ "$(darkest_of "$1")" -lt 80 ]; }

# True when every pair "look rect" holds in a fresh shot, and held with the same colours in
# the shot before: a screen that is still sliding in is not there yet.
screen_is() {
    shoot || return 1
    local look rect seen='' colour
    while [ $# -gt 0 ]; do
        look=$1 rect=$2
        shift 2
        if [ "$look" = typed ]; then
            has_text "$rect" || return 1
            continue
        fi
        colour=$(mean_of "$rect")
        # shellcheck disable=SC2086
        looks_like "$look" $colour || {
            last_seen=''
            return 1
        }
        seen+="$colour;"
    done
    if [ "$seen" = "${last_seen:-}" ]; then
        return 0
    fi
    last_seen=$seen
    return 1
}

expect_screen() {
    local what=$1
    shift
    last_seen=''
    note "waiting for $what"
    wait_for 40 "$what on screen" screen_is "$@"
}

# --- The server's log -------------------------------------------------------------------------

last_call() { grep -E "^($1) " "$server_log" | tail -n 1; }
credit_of() { sed -n 's/.* credit=\([0-9-]*\)$/\1/p' <<<"$1"; }
error_of() { sed -n 's/.* error=\([0-9-]*\) .*/\1/p' <<<"$1"; }

# Waits until the server has answered one more call of the methods (a regular expression)
# than `before`, and checks its error code.
expect_call() {
    local methods=$1 before=$2 want_error=${3:-0}
    note "waiting for the server to answer $methods"
    wait_for 30 "call of $methods at the server" has_more_calls "$methods" "$before"
    local line
    line=$(last_call "$methods")
    [ "$(error_of "$line")" = "$want_error" ] || fail "the server answered '$line', expected error=$want_error"
}
count_calls() { grep -cE "^($1) " "$server_log" || true; }
has_more_calls() { [ "$(count_calls "$1")" -gt "$2" ]; }


# --- The display, the server and the client ---------------------------------------------------

# A virtual display of its own, WIDTHxHEIGHT: Xvfb picks a free number and writes it to a pipe.
start_display() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local display
    read -r -t 20 display <"$work/display" || fail "the virtual display did not start: $(cat "$out/xvfb.log")"
    rm -f "$work/display"
    export DISPLAY=":$display"
    wait_for 10 "virtual display :$display" display_up
}
display_up() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# True when another program listens on the port.
port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# start_server SERVER PORT LOG [ARGS...]: the practice server, once it answers.
start_server() {
    local server=$1
    server_port=$2
    shift 2
    local log=$1
    shift
    "$server" --port "$server_port" --log "$log" "$@" >"$out/server.log" 2>&1 &
    server_pid=$!
    wait_for 20 "answer from the practice server on 127.0.0.1:$server_port" server_answers
}
server_answers() {
    kill -0 "$server_pid" 2>/dev/null || fail "the practice server ended: $(cat "$out/server.log")"
    asks_time 2>/dev/null
}
asks_time() (
    exec 3<>"/dev/tcp/127.0.0.1/$server_port" || exit 1
    printf 'GET /varno/resources/now HTTP/1.1\r\nHost: 127.0.0.1:%s\r\nConnection: close\r\n\r\n' "$server_port" >&3
    IFS= read -r -t 2 status <&3 || exit 1
    [[ "$status" == HTTP/1.?" 200"* ]]
)

# start_client CLIENT LOG: the client, with a home of its own, for its stores, and a private
# D-Bus session with an unlocked throw-away keyring, so that nothing of whoever runs this is
# read or changed. Returns once its window is on the display.
start_client() {
    local client=$1 log=$2
    home="$work/home"
    mkdir -p "$home/run"
    chmod 700 "$home/run"
    (
        cd "$work"
        export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
        unset DBUS_SESSION_BUS_ADDRESS
        exec dbus-run-session -- sh -c \
            'printf play | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$client"
    ) >"$log" 2>&1 &
    client_pid=$!
    wait_for 60 "client window" window_ready
}
window_found() { wid=$(xdotool search --onlyvisible --name '^Varno$' 2>/dev/null | head -n 1) && [ -n "$wid" ]; }
window_ready() { window_found && fit; }
