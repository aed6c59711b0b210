# Shared by ./play and ./check. Progress goes to standard error, so a program's own output stays clean.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

step() { printf '\n==> %s\n' "$*" >&2; }

# install_packages [extra...]: installs whichever of scripts/packages.txt and the arguments are missing.
install_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt") "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    step "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build Release|Check|Fuzz [target...]: builds in build/release, build/check or build/fuzz.
build() {
    local type=$1 folder=$root/build/${1,,}
    shift
    step "Building ${*:-everything} (${type,,})"
    [ -f "$folder/build.ninja" ] || cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" >&2
    ninja -C "$folder" "$@" >&2
}
