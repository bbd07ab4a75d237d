# test [CTEST ARGUMENT...] build and run the tests, for example: ./dev test -R Ini
compile
ensure_prefix_template
mkdir -p "$desktops"
exec 7>"$desktops/tests.lock"
flock 7
trap 'desktops_stop "test*"' EXIT
say "Testing"
# Each end-to-end case keeps a client, the simulator and a virtual display busy: on 8 cores, 6 of them side by side take
# little longer than 8 and leave room for the cases that stream video.
cores=$(nproc)
test_jobs=${TESSARUNE_TEST_JOBS:-$((cores < 6 ? cores : 6))}
ctest --test-dir "$build" --parallel "$test_jobs" --output-on-failure --no-tests=error "$@" 7>&-
