# Sourced by the project's scripts, from the repository's root.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# A name without an architecture means this machine's own.
is_installed() {
    local names=("$1")
    [[ $1 == *:* ]] || names=("$1:$(dpkg --print-architecture)" "$1:all")
    [[ $(dpkg-query -W -f='<${db:Status-Status}>' "${names[@]}" 2>/dev/null) == *"<installed>"* ]]
}

# Installs what is missing of the packages that packages.txt lists for the given groups.
install_groups() {
    local package group missing=()
    while read -r package group; do
        if [[ $package != \#* && " $* " == *" $group "* ]] && ! is_installed "$package"; then missing+=("$package"); fi
    done <packages.txt
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
