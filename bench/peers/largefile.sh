#!/usr/bin/env bash
# A 1 GB C source file in a file edit window: the first paint (the start of the text, while the
# rest loads beside the window), the moment the whole text is editable, the longest the window
# went without taking its events meanwhile, the peak memory, and how long each of the first
# commands holds the window; beside the same file loaded whole before the window shows (as a
# small file is) and beside cat of the file to a file. Whole processes, interleaved, medians of
# five rounds, with the load average.
# Measured: whole processes of the probe, each timing its own spans inside the process (open to
# first paint, to the whole text in, the rounds of events, each command) and its peak memory;
# cat as a whole process writing the file to a file is the peer for reading the bytes only.
# C locale.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/large_file_probe
data=$TARNEL_BENCH_DATA
piece=$data/editwindow-100mb.c
source=$data/largefile-1gb.c
rounds=${LARGEFILE_ROUNDS:-5}

if [ ! -s "$piece" ]; then
  echo "largefile: run editwindow first, it makes $piece" >&2
  exit 0
fi
if [ ! -s "$source" ]; then
  for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$piece"; done > "$source"
fi

out=$(mktemp)
results=$(mktemp -d)
cat "$source" > "$out" # the file in the page cache for every run alike
for _ in $(seq "$rounds"); do
  elapsed cat "$source" >> "$results/cat"
  for mode in beside at-once; do
    args=("$source")
    if [ "$mode" = at-once ]; then args=(--at-once "$source"); fi
    "$probe" "${args[@]}" > "$out" 2>/dev/null
    awk '/^open and first paint/ { print $5 > "'"$results/$mode.paint"'" }
         /^whole file editable/ { print $4 > "'"$results/$mode.whole"'";
                                  for (i = 1; i <= NF; ++i) if ($i == "meanwhile") print $(i + 1) > "'"$results/$mode.round"'" }
         /^type x/ { print $3 > "'"$results/$mode.type"'" }
         /^peak/ { print $2 > "'"$results/$mode.peak"'" }' "$out"
    for figure in paint whole round type peak; do
      cat "$results/$mode.$figure" >> "$results/$mode.$figure.all"
    done
  done
done
bytes=$(stat -L -c %s "$source")
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d ' ' -f 1-3 /proc/loadavg); medians of $rounds interleaved rounds, $(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1e6 }') MB file"
for mode in beside at-once; do
  peak=$(median < "$results/$mode.peak.all")
  if [ "$mode" = beside ]; then
    live="longest round of events while loading $(median < "$results/$mode.round.all") ms"
  else
    live="the window frozen until the first paint"
  fi
  printf '  %-8s first paint %s ms, whole file editable %s ms, %s, first keystroke %s ms, peak %s MB (%.2fx the file)\n' \
    "$mode" "$(median < "$results/$mode.paint.all")" "$(median < "$results/$mode.whole.all")" \
    "$live" "$(median < "$results/$mode.type.all")" "$peak" \
    "$(awk -v p="$peak" -v b="$bytes" 'BEGIN { print p * 1048576 / b }')"
done
echo "  peer: cat of the same file to a file $(median < "$results/cat") s"
rm -rf "$out" "$results"
