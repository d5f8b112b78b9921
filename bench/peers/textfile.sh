#!/usr/bin/env bash
# Loading and saving a 200 MB Unix-format text file (LF converted to CR LF and back) beside cp
# of the same file: MB/s of each and the ratio to cp (goal: within 3x of cp). The save is
# tarnel's safe save: a temporary file flushed to the disk, then renamed over the target.
# Measured: LoadTextFile and WriteTextFile spans inside bench_editor (least of 5) against cp and
# cp + sync as whole processes (least of 5 and of 3), on the same file in the page
# cache; the save flushes to the disk, so cp + sync is its like-for-like peer. C locale.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
bench=$TARNEL_BUILD/bench/bench_editor
data=$TARNEL_BENCH_DATA
source=$data/textfile-200mb-unix.txt
copy=$data/textfile-copy.txt
saved=$data/textfile-saved.txt

if [ ! -s "$source" ]; then
  awk 'BEGIN {
         x = 4242;
         for (total = 0; total < 200000000; ) {
           x = (x * 1103515245 + 12345) % 2147483648;
           line = sprintf("    value_%d = compute(%d, \"text of the line\"); /* %d */", x % 9973, x % 101, x);
           print line;
           total += length(line) + 1;
         }
       }' > "$source"
fi
bytes=$(stat -c %s "$source")

# best_elapsed N COMMAND...: the least elapsed seconds of N runs.
best_elapsed() {
  local runs=$1 best=""
  shift
  for _ in $(seq "$runs"); do
    best=$(least "$best" "$(elapsed "$@")")
  done
  echo "$best"
}

# best_inner N LABEL ARGS...: the least time bench_editor reports for LABEL over N runs.
best_inner() {
  local runs=$1 label=$2 best=""
  shift 2
  for _ in $(seq "$runs"); do
    best=$(least "$best" "$("$bench" "$@" | awk -v l="$label" '$1 == l { print $2 }')")
  done
  echo "$best"
}

cp "$source" "$copy" # warm the page cache
cp_s=$(best_elapsed 5 cp "$source" "$copy")
sync_s=$(best_elapsed 3 sh -c "cp '$source' '$copy' && sync '$copy'")
load_s=$(best_inner 5 load --load "$source")
save_s=$(best_inner 5 save --save "$source" "$saved")
cmp -s "$source" "$saved" || { echo "textfile: the saved file differs from the loaded one" >&2; exit 1; }
rm -f "$copy" "$saved"

rate() { awk -v b="$bytes" -v s="$1" 'BEGIN { printf "%7.1f MB/s", b / 1e6 / s }'; }
echo "textfile: $(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1e6 }') MB Unix-format file"
printf '  %-28s %7.3f s %s\n' "cp" "$cp_s" "$(rate "$cp_s")"
printf '  %-28s %7.3f s %s\n' "cp + sync" "$sync_s" "$(rate "$sync_s")"
printf '  %-28s %7.3f s %s  ratio to cp %s (goal: below 3)\n' "LoadTextFile (LF to CR LF)" \
  "$load_s" "$(rate "$load_s")" "$(ratio "$load_s" "$cp_s")"
printf '  %-28s %7.3f s %s  ratio to cp %s, to cp + sync %s (goal: below 3)\n' \
  "WriteTextFile (CR LF to LF)" "$save_s" "$(rate "$save_s")" "$(ratio "$save_s" "$cp_s")" \
  "$(ratio "$save_s" "$sync_s")"
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
