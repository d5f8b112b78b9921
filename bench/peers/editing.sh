#!/usr/bin/env bash
# Several carets, macros and folding in a file edit window: typing at 1,000 carets of a
# 100,000-line file (aim: under 16 ms a key; also in the second window on the file), a
# 10-command macro over 10,000 lines (under 1 s), fold all and unfold all of a 50,000-line C
# file (under 50 ms). No peer runs these.
# Measured: spans inside the probe (offscreen), one run each; no peer.
set -euo pipefail
probe=$TARNEL_BUILD/bench/editing_probe
data=$TARNEL_BENCH_DATA
lines=$data/editing-100k.txt
source=$data/editing-50k.c
[ -s "$lines" ] || awk 'BEGIN { for (i = 0; i < 100000; i++) printf "    word%d other text here\n", i }' > "$lines"
if [ ! -s "$source" ]; then
  awk 'BEGIN { for (i = 0; i < 5000; i++) {
      printf "/* function %d\n   of the file */\nint f%d(int x)\n{\n    if (x) {\n        return x + %d;\n    }\n    return 0;\n}\n\n", i, i, i } }' > "$source"
fi
echo "  load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
"$probe" carets "$lines" | sed 's/^/  /'
"$probe" carets2 "$lines" | sed 's/^/  second window: /'
"$probe" macro "$lines" | sed 's/^/  /'
"$probe" fold "$source" | sed 's/^/  /'
