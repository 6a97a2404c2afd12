# What ./play and ./test share: installing what is missing, and configuring a build. Source it from the project's root.

fail() {
    echo "$*" >&2
    exit 1
}

# wanted_packages game|tests|fuzz
wanted_packages() {
    local package mark
    while read -r package mark; do
        case $package:$mark in
        :* | \#*) ;;
        *:tests | *:fuzz) [[ $1 != "$mark" ]] || echo "$package" ;;
        *:unless:*) command -v "${mark#unless:}" >/dev/null || echo "$package" ;;
        *) echo "$package" ;;
        esac
    done <packages.txt
}

# missing_packages game|tests|fuzz
missing_packages() {
    local wanted
    mapfile -t wanted < <(wanted_packages "$1")
    comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p' | sort)
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "Installing needs root, and there is no sudo here. As root, run: $*"
    fi
}

# install_packages game|tests|fuzz
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: going on as if the equivalents of packages.txt were installed."
        return
    fi
    local missing
    mapfile -t missing < <(missing_packages "$1")
    ((${#missing[@]})) || return 0
    echo "Installing Debian packages: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_content_packages() {
    local installed=content/node_modules/.installed-lock.json
    cmp -s content/package-lock.json "$installed" && return
    echo "Installing the content builder's npm packages (content/package.json)"
    rm -rf content/node_modules
    (cd content && npm ci --no-audit --no-fund)
    cp content/package-lock.json "$installed"
}

# is_configured FOLDER SETTING: whether that build exists and its cache holds the setting
is_configured() {
    [[ -f $1/build.ninja ]] && grep -qx "$2" "$1/CMakeCache.txt"
}

# A compiler takes up to a gigabyte, so a small machine runs fewer than it has cores.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}
