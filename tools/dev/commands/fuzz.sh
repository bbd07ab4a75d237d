# fuzz [SECONDS] [NAME...]  fuzz the decoders of outside bytes, SECONDS (300) each; --cases runs the kept inputs
fuzz_source=$root/tools/fuzz
fuzz_build=$build/fuzz
ensure_packages
step "Building the fuzzers" "$fuzz_build/build.log" bash -c '
    cmake -S "$1/native" -B "$2" -G Ninja -DCMAKE_CXX_COMPILER=clang++ &&
    cmake --build "$2" --parallel "${TESSARUNE_JOBS:-$(nproc)}"' _ "$fuzz_source" "$fuzz_build"

if [[ ${1:-} == --cases ]]; then
    shift
    say "Running the kept cases"
    filter=()
    (($#)) && filter=(-R "^($(IFS='|'; echo "$*"))\$")
    exec ctest --test-dir "$fuzz_build" --output-on-failure --no-tests=error "${filter[@]}"
fi

seconds=300
[[ ${1:-} =~ ^[0-9]+$ ]] && { seconds=$1; shift; }
names=("$@")
((${#names[@]})) || mapfile -t names < <(find "$fuzz_build" -maxdepth 1 -name 'fuzz_*' -type f -executable -printf '%f\n' |
    sed 's/^fuzz_//' | sort)

# Side by side, a few at a time. What the fuzzer learns stays in the build folder; an input that makes a harness
# fall goes beside its seeds, to be kept as a case once it is mended.
fall=0
# A fall is noted although the script stops at a failed command, and no earlier run's word stays behind.
run_one() {
    local name=$1 learned=$fuzz_build/corpus/$1 status=0
    mkdir -p "$learned" "$fuzz_source/corpus/$name"
    "$fuzz_build/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$fuzz_source/corpus/$name/" \
        "$learned" "$fuzz_source/corpus/$name" >"$fuzz_build/$name.log" 2>&1 || status=$?
    echo "$status" >"$fuzz_build/$name.status"
}
say "Fuzzing ${names[*]} for $seconds s each"
for name in "${names[@]}"; do
    [[ -x $fuzz_build/fuzz_$name ]] || die "there is no fuzzer named $name"
    rm -f "$fuzz_build/$name.status"
    run_one "$name" &
    while (($(jobs -rp | wc -l) >= ${TESSARUNE_FUZZ_JOBS:-3})); do wait -n || true; done
done
wait
for name in "${names[@]}"; do
    if [[ $(cat "$fuzz_build/$name.status") != 0 ]]; then
        fall=1
        echo "$name fell: see $fuzz_build/$name.log" >&2
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$fuzz_build/$name.log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$fuzz_build/$name.log")
    coverage=$(grep -o 'cov: [0-9]*' "$fuzz_build/$name.log" | tail -n 1)
    printf '%-16s %12s runs %8s exec/s  %s\n' "$name" "${runs:-?}" "${speed:-?}" "${coverage:-}"
done
exit "$fall"
