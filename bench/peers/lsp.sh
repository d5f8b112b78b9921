#!/usr/bin/env bash
# The language client beside clangd's own reply times, on Tarnel's own sources with the bench
# build's compile_commands.json. lsp_probe: the client alone (completion: a member list,
# clangd's answer before the parse, the largest list; Go to Definition), 30 rounds each, and
# its memory. lsp_window_probe: the running program, with the client off and then on while
# clangd indexes (typing, the event loop's longest wait, memory), Go to Definition into a
# file not yet open, completion, diagnostics painted. The load average goes with the figures.
# Measured: spans inside the probes, from the request to the reply used, beside the times
# clangd takes to reply in the same exchanges.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
find_probe() {
  local name=$1
  if [ -x "$TARNEL_BUILD/$name" ]; then echo "$TARNEL_BUILD/$name"; else echo "$TARNEL_BUILD/bench/$name"; fi
}
probe=$(find_probe lsp_probe)
window_probe=$(find_probe lsp_window_probe)
clangd=$(command -v clangd || true)
if [ -z "$clangd" ]; then
  echo "lsp: clangd is not installed (apt-get install clangd)"
  exit 0
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$probe" "$clangd" "$TARNEL_BUILD" "$root" 30
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -x "$window_probe" ]; then
  for mode in off on off; do
    "$window_probe" "$mode" "$clangd" "$root" "$TARNEL_BUILD" 20 2>/dev/null
  done
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
fi
