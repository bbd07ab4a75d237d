# bench [FILTER]           measure the figures whose name contains FILTER: name value unit target ok|short
compile
ensure_prefix_template
mkdir -p "$desktops"
exec 7>"$desktops/tests.lock"
flock 7
trap 'desktops_stop "test*"' EXIT

# Heap checking would be measured too.
export TESSARUNE_WINEDEBUG=-all
shopt -s nullglob
found=0 failed=0
for program in "$build"/bin/*_bench.exe; do
    numbers=$("$steps/run-test" "$program" "${1:-}" 7>&-)
    for number in $numbers; do
        found=1
        timeout 600 "$steps/run-test" "$program" "${1:-}" "$number" 7>&- || failed=1
    done
done
((found)) || die "no figure's name contains '${1:-}'"
((failed == 0)) || die "a measurement failed"
