# package [--check]        one zip for Windows in build/package; --check then plays it, unpacked, in a new prefix
source "$steps/release.sh"
source "$steps/release-check.sh"
check=0
(($# == 0)) || { [[ $# == 1 && $1 == --check ]] && check=1; } || die "the only option is --check"
if ((check)); then compile_release UiDriver; else compile_release; fi
mapfile -t licensed < <(release_recipes)
ensure_licences "${licensed[@]}"
version=$(release_version)
[[ -n $version ]] || die "libs/base/Version.h names no version"
folder=$build/package/Tessarune-$version
stamp=$(release_stamp)
say "Packaging Tessarune $version"
stage_release "$folder" "$version" "$stamp"
zip_release "$folder" "$folder.zip" "$stamp"
echo "$folder.zip"
((check)) || exit 0
rm -rf "$build/shots/package"
# The folder's name is no text of the Western code page, and the programs must not depend on either.
for code_page in 1252 936; do check_release "$folder.zip" "$code_page"; done
say "The package logs in, plays, uploads a file to the phones and opens the cashier"
