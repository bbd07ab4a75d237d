# lint [FILE...]           run clang-tidy over the sources, the tests and the fuzz harnesses, or the named files
compile

# clang cannot read GCC's precompiled header, so it gets the compile commands without it, and each file has to include
# the standard headers it uses. clang 14 also fails on libstdc++ 12's views over a container, on the range algorithms
# that return a subrange and on a lambda that captures a structured binding: those are errors, which no NOLINT
# silences, so such code takes the iterator form, or names what the lambda captures.
mkdir -p "$build/lint"
sed -E 's/ -(Winvalid-pch|fpch-preprocess)//g; s/ -include [^ ]*cmake_pch\.hxx//' \
    "$build/compile_commands.json" >"$build/lint/compile_commands.json"
headers=$(dirname "$("$triplet-g++-posix" -print-libgcc-file-name)")/include/c++

# The fuzz harnesses are built natively by ./dev fuzz, so their compile commands come from that build, which is
# configured here when it is not yet, and again when its list of harnesses has changed.
fuzz_build=$build/fuzz
lint_fuzz_commands() {
    if [[ -f $fuzz_build/build.ninja ]]; then
        ninja -C "$fuzz_build" build.ninja
    else
        cmake -S "$root/tools/fuzz/native" -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++
    fi
}

tidy() {
    xargs -0 -r -n 1 -P "${TESSARUNE_JOBS:-$(nproc)}" clang-tidy --quiet --extra-arg=-w "$@" \
        2> >(grep -v 'generated\.$' >&2)
}

if (($#)); then files=("$@"); else mapfile -d '' files < <(project_sources '*.cpp'); fi
cross=() native=()
for file in "${files[@]}"; do
    if [[ $(realpath -m "$file") == "$root/tools/fuzz/"* ]]; then native+=("$file"); else cross+=("$file"); fi
done

say "Linting"
status=0
if ((${#cross[@]})); then
    printf '%s\0' "${cross[@]}" | tidy -p "$build/lint" --extra-arg=--target="$triplet" \
        --extra-arg=-isystem"$headers" --extra-arg=-isystem"$headers/$triplet" || status=$?
fi
if ((${#native[@]})); then
    step "Configuring the fuzzers" "$fuzz_build/configure.log" lint_fuzz_commands
    printf '%s\0' "${native[@]}" | tidy -p "$fuzz_build" || status=$?
fi
exit "$status"
