# lint [FILE...]           run clang-tidy over the product's sources, or the named files
compile

# clang cannot read GCC's precompiled header, so it gets the compile commands without it, and each file has to include
# the standard headers it uses. clang 14 also fails on libstdc++ 12's views over a container and on the range algorithms
# that return a subrange: those are errors, which no NOLINT silences, so such code takes the iterator form.
mkdir -p "$build/lint"
sed -E 's/ -(Winvalid-pch|fpch-preprocess)//g; s/ -include [^ ]*cmake_pch\.hxx//' \
    "$build/compile_commands.json" >"$build/lint/compile_commands.json"
headers=$(dirname "$("$triplet-g++-posix" -print-libgcc-file-name)")/include/c++

say "Linting"
# The fuzz harnesses are built natively by ./dev fuzz, so this build has no compile commands for them.
if (($#)); then printf '%s\0' "$@"; else project_sources '*.cpp' ':!tests' ':!tools/fuzz'; fi |
    xargs -0 -r -n 1 -P "${TESSARUNE_JOBS:-$(nproc)}" clang-tidy -p "$build/lint" --quiet \
        --extra-arg=--target="$triplet" --extra-arg=-isystem"$headers" --extra-arg=-isystem"$headers/$triplet" \
        --extra-arg=-w 2> >(grep -v 'generated\.$' >&2)
