#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

# Runs the commands of the README's "Running" and "Installing" sections as written, line by line,
# in a fresh clone of the committed tree, so that a README command that breaks fails the tests.
# Two things are kept off the machine: installing the package is simulated (apt-get --simulate
# resolves its dependencies without installing it), and the window that a command opens is
# closed again once it has run for a while. Lines that go through sudo when not root run twice:
# as they are, and as a user would, with `id` saying 1000 and sudo passing the command on; for a
# user who has no sudo, only the second way.
#   readme_commands.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
window_pid=
cleanup() {
  [[ -n "$window_pid" ]] && kill "$window_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

git clone --quiet "$source_dir" "$work/vantrel"
clone=$work/vantrel
mkdir -p "$work/home" "$work/shims" "$work/user-shims"
real_apt_get=$(command -v apt-get)
cat >"$work/shims/apt-get" <<SHIM
#!/bin/sh
# A package file to install: resolve it, install nothing.
for arg; do case "\$arg" in *.deb) exec "$real_apt_get" --simulate "\$@" ;; esac; done
exec "$real_apt_get" "\$@"
SHIM
printf '#!/bin/sh\necho 1000\n' >"$work/user-shims/id"
printf '#!/bin/sh\necho "sudo $*" >>"%s"\nexec "$@"\n' "$work/sudo.log" >"$work/user-shims/sudo"
chmod +x "$work"/shims/* "$work"/user-shims/*

# The shell code blocks of one section of the README.
section_commands() {
  awk -v title="## $1" -f "$source_dir/tests/support/readme_section_commands.awk" "$clone/README.md"
}

# Runs one line in the clone; a line that turns into the window passes once the window has stayed
# up for three seconds, and is then closed.
run_line() {
  local line=$1 path=$2 exe status
  echo "+ $line"
  (cd "$clone" && env -u VANTREL_BUILD_DIR HOME="$work/home" PATH="$path" \
    QT_QPA_PLATFORM=offscreen bash -c "$line") &
  window_pid=$!
  while kill -0 "$window_pid" 2>/dev/null; do
    exe=$(readlink "/proc/$window_pid/exe" 2>/dev/null || true)
    if [[ "$exe" == "$clone/build/app/vantrel" ]]; then
      sleep 3
      kill -0 "$window_pid" 2>/dev/null || { echo "the window closed by itself"; return 1; }
      kill "$window_pid"
      wait "$window_pid" 2>/dev/null || true
      window_pid=
      echo "  (the window opened and was closed again)"
      return 0
    fi
    sleep 0.2
  done
  status=0
  wait "$window_pid" || status=$?
  window_pid=
  ((status == 0)) || { echo "  failed with status $status"; return 1; }
}

ran=0
for title in Running Installing; do
  mapfile -t lines < <(section_commands "$title")
  ((${#lines[@]})) || { echo "README: no commands under \"## $title\""; exit 1; }
  for line in "${lines[@]}"; do
    if [[ "$line" == *sudo* ]] && (($(id -u) != 0)) && ! sudo -n true 2>/dev/null; then
      # A user without a usable sudo here: the line runs only as a user's would, below.
      echo "+ $line (not run as it is: no sudo for this user here)"
    else
      run_line "$line" "$work/shims:$PATH"
    fi
    if [[ "$line" == *sudo* ]]; then
      run_line "$line" "$work/user-shims:$work/shims:$PATH"
      grep -q '^sudo apt-get ' "$work/sudo.log" ||
        { echo "  as a user, the line did not go through sudo"; exit 1; }
    fi
    ran=$((ran + 1))
  done
done
# What the user-only install promised to lay out.
for file in bin/vantrel bin/vantrel-cli share/vantrel/binary5.gif; do
  [[ -f "$work/home/.local/$file" ]] || { echo "~/.local/$file was not installed"; exit 1; }
done
echo "all $ran README commands ran"
