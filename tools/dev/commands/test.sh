# test [CTEST ARGUMENT...] build and run the tests, for example: ./dev test -R Ini
compile
ensure_prefix_template
mkdir -p "$desktops"
exec 7>"$desktops/tests.lock"
flock 7
trap 'desktops_stop "test*"' EXIT
say "Testing"
ctest --test-dir "$build" --parallel "${TESSARUNE_TEST_JOBS:-4}" --output-on-failure --no-tests=error "$@" 7>&-
