#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

# Runs a Wayland test command, and runs it once more only when it died of the one fault of Qt 6.4's
# Wayland client seen here under load: its event thread dropping a proxy that the main thread's
# dispatch has already let go ("wl_proxy_unref: Assertion `proxy->refcount > 0' failed", inside
# libwayland-client, while a message box of ours waits in QDialog::exec). Any other failure, and
# that one twice, fails the test.
#   once_more_after_qt_race.sh COMMAND [ARGUMENT...]
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if ((status != 0 && status != 77)) &&
  grep -q "wl_proxy_unref: Assertion \`proxy->refcount > 0' failed" "$log"; then
  echo "=== Qt's Wayland client aborted in its own event thread (see above); running once more ==="
  "$@"
  status=$?
fi
exit "$status"
