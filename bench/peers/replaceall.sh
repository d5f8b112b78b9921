#!/usr/bin/env bash
# Replace All of a regular expression with groups over a file of 1,000,000 lines in a file edit
# window, beside sed -E making the same replacement of the same file; the results are compared
# byte for byte. The window runs on a C source (coloured) and on the same text as a .txt file
# (plain), and the replacement alone over the core's in-memory buffer shows what the window adds.
# Measured: the Replace All span inside the probe, and whole processes of both (the probe with
# --window-only: start, load, Replace All, write the result to a file; sed reading the file and
# writing its result to a file), sed in the C locale, whose byte semantics are the editor's
# (a UTF-8 locale makes sed decode characters, which is other work); best of three runs each.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/replaceall_probe
data=$TARNEL_BENCH_DATA
source=$data/replaceall-1m.c
plain=$data/replaceall-1m.txt
pattern='\([a-z]+\)_\([0-9]+\)'
replacement='\2_\U\1'

if [ ! -s "$source" ]; then
  awk 'BEGIN { x = 99;
         for (i = 0; i < 1000000; i++) {
           x = (x * 1103515245 + 12345) % 2147483648;
           printf "    total_%d = count_%d + %d;\n", x % 9973, x % 251, x % 1000;
         } }' > "$source"
fi
[ -s "$plain" ] || cp "$source" "$plain"
lines=$(wc -l < "$source")
ours=$(mktemp) theirs=$(mktemp)
trap 'rm -f "$ours" "$theirs"' EXIT

# best_probe FILE: the least window and in-memory milliseconds over three runs, as "WINDOW CORE".
best_probe() {
  local best="" core="" output
  for _ in 1 2 3; do
    output=$("$probe" "$1" "$pattern" "$replacement" "$ours" 2>/dev/null)
    best=$(least "$best" "$(printf '%s\n' "$output" | awk '{ print $2; exit }')")
    core=$(least "$core" "$(printf '%s\n' "$output" | awk '{ print $(NF-1); exit }')")
  done
  echo "$best $core"
}

read -r plain_ms plain_core < <(best_probe "$plain")
read -r source_ms source_core < <(best_probe "$source")
output=$("$probe" "$source" "$pattern" "$replacement" "$ours" 2>/dev/null)
echo "replaceall: $lines lines, $(printf '%s\n' "$output" | sed 's/^replaceall [0-9.]* ms, //; s/, in-memory.*//')"

# whole_ms COMMAND...: the least wall milliseconds of three runs of a whole process.
whole_ms() {
  local best="" start
  for _ in 1 2 3; do
    start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    best=$(least "$best" "$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print (b - a) * 1000 }')")
  done
  echo "$best"
}
sed_locale=C
run_sed() { LC_ALL=$sed_locale sed -E 's/([a-z]+)_([0-9]+)/\2_\U\1/g' "$source" >"$theirs"; }
sed_ms=$(whole_ms run_sed)
sed_locale=C.UTF-8
sed_utf8_ms=$(whole_ms run_sed)
sed_locale=C
run_sed
if cmp -s "$ours" "$theirs"; then same=yes; else same=NO; fi
probe_ms=$(whole_ms "$probe" --window-only "$source" "$pattern" "$replacement" "$ours")

printf '  %-44s %8.1f ms\n' "Replace All in the edit window, C source" "$source_ms"
printf '  %-44s %8.1f ms\n' "Replace All in the edit window, plain text" "$plain_ms"
printf '  %-44s %8.1f ms\n' "the same over the in-memory buffer" "$(least "$source_core" "$plain_core")"
printf '  %-44s %8.1f ms\n' "whole probe process, C source, to a file" "$probe_ms"
printf '  %-44s %8.1f ms\n' "sed -E, same file and replacement, LC_ALL=C" "$sed_ms"
printf '  %-44s %8.1f ms\n' "sed -E the same, LC_ALL=C.UTF-8 (other work)" "$sed_utf8_ms"
print_ratio "time ratio whole processes probe/sed (C locale)" "$probe_ms" "$sed_ms"
print_ratio "time ratio window span (C source)/sed (C locale)" "$source_ms" "$sed_ms"
print_ratio "time ratio window span (plain text)/sed (C locale)" "$plain_ms" "$sed_ms"
echo "  load average: $(load_average)"
echo "  same result as sed: $same"
