# format [--check]         format the sources, or only check them
ensure_packages
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
project_sources '*.cpp' '*.h' | xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"
