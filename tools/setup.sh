# Shared by ./run, ./test and .ci/run, from the top of the project.

# install_packages [GROUP...]: installs what is missing of packages.txt's unmarked packages and those of the groups.
install_packages() {
    local package group missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. packages.txt lists what the build needs."
        return
    fi
    while read -r package group; do
        [[ -z $package || $package == \#* ]] && continue
        [[ -z $group || " $* " == *" $group "* ]] || continue
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || missing+=("$package")
    done <packages.txt
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo. Install those packages as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
