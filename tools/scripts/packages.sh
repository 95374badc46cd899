# Sourced by the project's scripts, from the repository's root.

# Installs those of the named Debian packages that are missing.
install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Installs the packages that packages.txt lists for the given groups.
install_groups() {
    local group packages=()
    for group in "$@"; do
        mapfile -t -O ${#packages[@]} packages < <(awk -v group="$group" '!/^#/ && $2 == group { print $1 }' packages.txt)
    done
    install_missing "${packages[@]}"
}
