#!/bin/sh
# Runs the built `tarnel-tool grep` on a small tree and checks its output bytes and exit status.
# usage: grep_tool_cases.sh TOOL
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
failures=0

# check NAME EXPECTED_STATUS EXPECTED_STDOUT_FILE EXPECTED_STDERR_FILE -- ARGS...
check() {
    name=$1 status=$2 out=$3 err=$4
    shift 5
    "$tool" "$@" >actual.out 2>actual.err
    got=$?
    if [ "$got" -ne "$status" ]; then
        echo "FAIL $name: exit status $got, expected $status"; cat actual.err
        failures=$((failures + 1)); return
    fi
    if ! cmp -s actual.out "$out"; then
        echo "FAIL $name: standard output differs"; od -c actual.out | head -20
        failures=$((failures + 1)); return
    fi
    if [ "$err" != - ] && ! cmp -s actual.err "$err"; then
        echo "FAIL $name: standard error differs"; od -c actual.err | head -20
        failures=$((failures + 1)); return
    fi
    echo "ok   $name"
}

mkdir -p src/sub
printf 'int main(void)\r\n{\r\n\treturn MAIN;\r\n}\r\n' >src/a.c
printf '/* main */\n\nmainly\nlast main' >src/b.c
printf 'main\n' >src/b.h
printf 'main\n' >src/sub/c.c
: >empty

printf 'src/a.c(1): int main(void)\nsrc/b.c(1): /* main */\nsrc/b.c(3): mainly\nsrc/b.c(4): last main\n' >expect.plain
check "lines of a directory" 0 expect.plain empty -- grep main src '*.c'
check "names without a directory" 0 expect.plain empty -- grep main 'src/*.c'
printf 'src/a.c(1): int main(void)\nsrc/a.c(3): \treturn MAIN;\nsrc/b.c(1): /* main */\nsrc/b.c(3): mainly\nsrc/b.c(4): last main\n' >expect.fold
check "-i folds case" 0 expect.fold empty -- grep -i main src '*.c'
printf 'src/a.c(1): int main(void)\nsrc/b.c(1): /* main */\nsrc/b.c(4): last main\nsrc/b.h(1): main\n' >expect.word
check "-w whole words, several specs" 0 expect.word empty -- grep -w main src '*.h' '*.c'
printf '%s/src/a.c: 2\n%s/src/b.c: 3\n' "$PWD" "$PWD" >expect.count
check "-c counts, -ic combined" 0 expect.count empty -- grep -ic main src '*.c'
printf 'src/a.c(3): \treturn MAIN;\n' >expect.tab
check "tab escape" 0 expect.tab empty -- grep '\tr' src '*.c'
printf "Cannot find 'absent'\n" >expect.none
check "nothing matched" 1 empty expect.none -- grep absent src '*.c'
printf "Unmatched '\\\\('\n" >expect.paren
check "bad pattern" 2 empty expect.paren -- grep 'ma\(in' src '*.c'
printf 'All or part of the path is invalid\n' >expect.path
check "bad directory" 2 empty expect.path -- grep main nowhere '*.c'
printf "Error accessing 'src/zz.c'\nAccess denied to this file\n" >expect.missing
printf 'src/a.c(1): int main(void)\n' >expect.somematch
check "a missing file is an error" 2 expect.somematch expect.missing -- grep 'main(' src zz.c a.c
check "a pattern after --" 0 expect.plain empty -- grep -- main src '*.c'
check "usage without a file" 2 empty - -- grep main
check "unknown option" 2 empty - -- grep -x main src '*.c'

"$tool" grep --help >help.out 2>&1
if [ $? -eq 0 ] && head -n 1 help.out | grep -q '^usage: tarnel-tool grep'; then
    echo "ok   --help"
else
    echo "FAIL --help"; failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
