# Shared part of the shell tests of tarnel-tool: a scratch directory to work in and the case
# check. Sourced (`. tool_cases.sh`) by a script whose first argument is the tool; the script
# then makes its inputs in the current directory, runs `check` per case and ends with `finish`.
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
failures=0
: >empty

# fail NAME WHAT: counts a failed case.
fail() {
    echo "FAIL $1: $2"
    failures=$((failures + 1))
}

# check NAME EXPECTED_STATUS EXPECTED_STDOUT_FILE EXPECTED_STDERR_FILE -- ARGS...
# Runs the tool with ARGS and compares its exit status and output bytes; "-" as the standard
# error file leaves standard error unchecked.
check() {
    name=$1 status=$2 out=$3 err=$4
    shift 5
    "$tool" "$@" >actual.out 2>actual.err
    got=$?
    if [ "$got" -ne "$status" ]; then
        fail "$name" "exit status $got, expected $status"; cat actual.err
        return
    fi
    if ! cmp -s actual.out "$out"; then
        fail "$name" "standard output differs"; od -c actual.out | head -20
        return
    fi
    if [ "$err" != - ] && ! cmp -s actual.err "$err"; then
        fail "$name" "standard error differs"; od -c actual.err | head -20
        return
    fi
    echo "ok   $name"
}

# finish: the script's exit status, 1 when a case failed.
finish() {
    [ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
    exit 0
}
