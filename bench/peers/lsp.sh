#!/usr/bin/env bash
# The language client beside clangd's own reply times, on Tarnel's own sources with the
# Release build's compile_commands.json: completion (a member list and the largest list) and
# Go to Definition, 30 rounds each; the load average is printed with the figures.
# Measured: spans inside the probe, from the request to the reply used, beside the times clangd
# takes to reply in the same exchanges; 30 rounds each.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
probe=$TARNEL_BUILD/lsp_probe
[ -x "$probe" ] || probe=$TARNEL_BUILD/bench/lsp_probe
clangd=$(command -v clangd || true)
if [ -z "$clangd" ]; then
  echo "lsp: clangd is not installed (apt-get install clangd)"
  exit 0
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$probe" "$clangd" "$TARNEL_BUILD" "$root" 30
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
