#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

# Runs a command as the client of a headless weston of its own, started here and stopped when the
# command ends, whatever its outcome. The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR and
# QT_QPA_PLATFORM=wayland and no X display, so Qt cannot fall back to X11, and VANTREL_WESTON_KEYS,
# a FIFO through which it presses weston's keys (key codes, see tests/wayland/weston_seat.c).
# Exits with the command's status, or with 77, the tests' "skipped", and a message saying why when
# weston cannot start.
#
#   scripts/weston-session.sh build/app/vantrel    # try the window on Wayland
#
# VANTREL_WESTON_SEAT: the module that gives the headless back end a keyboard, and with it the
# keyboard focus and the clipboard (tests/wayland/weston_seat.c; by default the one in build/).
# VANTREL_WESTON_SIZE: the screen, 1024x768 by default.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi

skip() {
  echo "SKIPPED: weston could not start: $1" >&2
  [[ -s "${runtime:-}/weston.log" ]] && tail -n 20 "$runtime/weston.log" >&2
  exit 77
}

command -v weston >/dev/null || skip "weston is not installed (Debian package weston)"
seat="${VANTREL_WESTON_SEAT:-${VANTREL_BUILD_DIR:-$root/build}/tests/wayland/vantrel_weston_seat.so}"
[[ -f "$seat" ]] || skip "no keyboard module for its headless back end at $seat (build the tests)"
size="${VANTREL_WESTON_SIZE:-1024x768}"

# Wayland wants its runtime directory private to the user; mktemp makes it so (0700), which also
# covers CI running as root with no login session and so no XDG_RUNTIME_DIR.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-weston.XXXXXX")
chmod 0700 "$runtime"
socket="vantrel-$$"
keys="$runtime/keys"
mkfifo -m 0600 "$keys"
weston_pid=""

stop() {
  if [[ -n "$weston_pid" ]]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop EXIT
command_pid=""
# Bash runs a trap only once the command in the foreground has ended, so the command runs in the
# background while the script waits for it, and a signal stops the command, then weston.
end() {
  [[ -n "$command_pid" ]] && kill -TERM "$command_pid" 2>/dev/null
  exit "$1"
}
trap 'end 143' TERM
trap 'end 130' INT

# A white desktop with no panel, so a screenshot shows the window against a known ground; no
# screen locking or blanking during a long test; no on-screen keyboard popping up on text boxes.
cat >"$runtime/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xffffffff
panel-position=none
locking=false
[input-method]
path=
EOF

# --debug lets weston-screenshooter take pictures of the screen.
env -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$runtime" VANTREL_WESTON_KEYS="$keys" \
  weston --backend=headless-backend.so --use-pixman --socket="$socket" --debug \
  --config="$runtime/weston.ini" --width="${size%x*}" --height="${size#*x}" \
  --modules="$seat" --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!

for _ in $(seq 100); do
  [[ -S "$runtime/$socket" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || skip "weston ended at start-up"
  sleep 0.1
done
[[ -S "$runtime/$socket" ]] || skip "weston opened no socket within 10 s"
kill -0 "$weston_pid" 2>/dev/null || skip "weston ended at start-up"

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  VANTREL_WESTON_KEYS="$keys" "$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
if ((status != 0)); then
  echo "weston's log, last lines:" >&2
  tail -n 20 "$runtime/weston.log" >&2 || true
fi
exit "$status"
