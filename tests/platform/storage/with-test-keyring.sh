#!/bin/sh
# Runs a command inside a private D-Bus session that holds a throw-away, unlocked keyring,
# so that the credential-store tests never touch the keyring of whoever runs them.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" VARNO_TEST_KEYRING=1
unset DISPLAY
dbus-run-session -- sh -c 'printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
