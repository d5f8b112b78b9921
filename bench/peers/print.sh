#!/usr/bin/env bash
# Printing a 100,000-line C file to PDF through the Print command: pages a second and the peak
# memory the printing adds, beside loading the same file with LoadTextFile alone and beside
# enscript piped to ps2pdf (header with the file name, footer with the page number); and the
# same for a tenth of the file, to show that the memory does not grow with the page count.
# Measured: the Print command's own span inside the probe, and whole processes of both, the
# probe (start, load, print to PDF) against enscript | ps2pdf, on the same paper (A4, checked
# in both PDF files); best of three runs each.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/print_probe
data=$TARNEL_BENCH_DATA
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

make_source() { # make_source PATH LINES
  [ -s "$1" ] && return
  awk -v lines="$2" 'BEGIN {
         x = 777;
         for (n = 0; n < lines; ) {
           x = (x * 1103515245 + 12345) % 2147483648;
           k = x % 9973;
           printf "static int function_%d(int argc, char **argv)\n{\n\tint value = %d;\n\tif (argc > %d) {\n\t\tvalue += compute(argv[1], \"text %d\");\n\t}\n\treturn value; /* %d */\n}\n\n", k, x % 101, k % 7, k, x;
           n += 9;
         }
       }' | head -n "$2" > "$1"
}

# run LINES: prints one result line for a file of LINES lines.
run() {
  local lines=$1 source=$data/print-$1.c pdf=$out/print-$1.pdf best="" report ms opened after
  make_source "$source" "$lines"
  for _ in 1 2 3; do
    report=$("$probe" print "$source" "$pdf" 2>/dev/null)
    ms=$(echo "$report" | awk '{ print $2 }')
    if [ -z "$best" ] || is_less "$ms" "$best"; then
      best=$ms
      opened=$(echo "$report" | awk '{ print $5 }')
      after=$(echo "$report" | awk '{ print $9 }')
    fi
  done
  local pages load_ms whole_s whole_kb paper
  read -r whole_s whole_kb < <(best_of 3 "$probe" print "$source" "$pdf")
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
  paper=$(pdfinfo "$pdf" | sed -n 's/^Page size: *//p')
  load_ms=$("$probe" load "$source" 2>/dev/null | awk '{ print $2 }')
  printf '  %7d lines %6d pages  print %8.1f ms  %7.0f pages/s  load %7.1f ms  peak %6s MB opened, +%s MB printing\n' \
    "$lines" "$pages" "$best" "$(awk -v p="$pages" -v t="$best" 'BEGIN { print p / (t / 1000) }')" \
    "$load_ms" "$(mb "$opened")" "$(mb $((after - opened)))"
  print_ratio "    time ratio print/load" "$best" "$load_ms"
  printf '  %7s       %6d pages  whole probe process %8.1f ms  paper %s\n' "" "$pages" \
    "$(awk -v s="$whole_s" 'BEGIN { print s * 1000 }')" "$paper"
  if command -v enscript >/dev/null && command -v ps2pdf >/dev/null; then
    local peer=$out/enscript-$lines.pdf seconds kb peer_pages peer_paper
    read -r seconds kb < <(best_of 3 bash -c \
      'enscript -q -M A4 -T 8 --header="|\$n|" --footer="|Page \$%|" -p - "$1" | ps2pdf -sPAPERSIZE=a4 - "$2"' \
      peer "$source" "$peer")
    peer_pages=$(pdfinfo "$peer" | awk '/^Pages:/ { print $2 }')
    peer_paper=$(pdfinfo "$peer" | sed -n 's/^Page size: *//p')
    printf '  %7s       %6d pages  enscript | ps2pdf %8.1f ms  %7.0f pages/s  peak %6s MB  paper %s\n' \
      "" "$peer_pages" "$(awk -v s="$seconds" 'BEGIN { print s * 1000 }')" \
      "$(awk -v p="$peer_pages" -v s="$seconds" 'BEGIN { print p / s }')" "$(mb "$kb")" "$peer_paper"
    [ "$paper" = "$peer_paper" ] || echo "    (the papers differ: the ratio compares unlike work)"
    print_ratio "    time ratio whole processes probe/(enscript | ps2pdf)" \
      "$(awk -v s="$whole_s" 'BEGIN { print s * 1000 }')" \
      "$(awk -v s="$seconds" 'BEGIN { print s * 1000 }')"
  fi
}

echo "print: C source to PDF (default font and margins), load $(load_average)"
run 10000
run 100000
