# soak [MINUTES] [--seed N]  use the client at random for that long (20), with heap checking, and judge what is left
minutes=20
[[ ${1:-} != [0-9]* ]] || { minutes=$1; shift; }
compile soak TessarunePlayer TessaruneSim PadViewer UiDriver
ensure_prefix_template
mkdir -p "$desktops" "$build/logs"
# One at a time with the tests, which it would slow down.
exec 7>"$desktops/tests.lock"
flock 7
trap 'desktops_stop "test*"' EXIT
log=$build/logs/soak.log
say "Soaking for $minutes minutes; the log is $log"
rm -f "$build"/shots/soak-*-stacks.txt
set +e
# The browser's own chatter stays in the log, which the soak searches for secrets too.
TESSARUNE_SOAK_LOG=Z:$log TESSARUNE_WINEDEBUG=-all,warn+heap "$steps/run-test" "$build/bin/soak.exe" --minutes "$minutes" "$@" 7>&- 2>&1 |
    tee "$log" | grep --line-buffered -vE '^\[[0-9:./]+:(ERROR|WARNING|INFO)|^$|^DevTools listening|chromium: [0-9]+: \['
result=${PIPESTATUS[0]}
set -e
# The threads of programs that stopped answering, as the soak found them.
for stacks in "$build"/shots/soak-*-stacks.txt; do
    [[ ! -e $stacks ]] || python3 "$root/tools/dev/name-frames.py" "$build/bin" "$stacks"
done
# Heap checking speaks on the programs' error output, which has come into the log.
if grep -E '(warn|err):heap' "$log" >/dev/null; then
    grep -E '(warn|err):heap' "$log" | head -20
    die "the heap was damaged"
fi
((result == 0)) || die "the soak failed"
