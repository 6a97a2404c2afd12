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

# Set once either installer below has installed something.
installed_anything=0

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
    installed_anything=1
}

install_content_packages() {
    local installed=content/node_modules/.installed-lock.json
    cmp -s content/package-lock.json "$installed" && return
    echo "Installing the content builder's npm packages (content/package.json)"
    rm -rf content/node_modules
    (cd content && npm ci --no-audit --no-fund)
    cp content/package-lock.json "$installed"
    installed_anything=1
}

# is_configured FOLDER SETTING: whether that build exists and its cache holds the setting
is_configured() {
    [[ -f $1/build.ninja ]] && grep -qx "$2" "$1/CMakeCache.txt"
}

# has_changed_since STAMP: whether anything a build reads may be newer than the file, or there is no such file.
# A new, removed or renamed file changes its folder, and installing or upgrading a Debian package the package
# database. What is built and what npm installs are left out: the lock file stands for the latter.
has_changed_since() {
    [[ -f $1 ]] || return 0
    local installed=()
    [[ -f /var/lib/dpkg/status ]] && installed=(/var/lib/dpkg/status)
    [[ -n $(find . "${installed[@]}" \( -path ./.git -o -path './build*' -o -path ./content/node_modules \) -prune \
        -o -newer "$1" -print -quit) ]]
}

# start_stamp STAMP: a file for has_changed_since, to be moved into place once the build it starts has succeeded.
# It is dated a second early, since the clock of file times moves in steps: an edit in the same step still counts.
start_stamp() {
    mkdir -p "$(dirname "$1")"
    touch -d '-1 second' "$1.new"
}

# check_game_options OPTION...: refuses what the game would refuse, before anything is built for it.
check_game_options() {
    local languages="en zh zh-Hant ru pt de fr es pl it nl ja ko vi" side
    [[ " $* " != *" --help "* ]] || return 0
    while (($#)); do
        case $1 in
        --mute) ;;
        --profile | --size | --language)
            [[ $# -gt 1 && $2 != --* ]] || fail "play: $1 needs a value"
            if [[ $1 == --size ]]; then
                [[ $2 =~ ^([0-9]{1,5})x([0-9]{1,5})$ ]] || fail "play: not a size such as 720x1280: $2"
                for side in "${BASH_REMATCH[@]:1}"; do
                    ((10#$side >= 120 && 10#$side <= 8192)) || fail "play: not a size such as 720x1280: $2"
                done
            elif [[ $1 == --language && " $languages " != *" $2 "* ]]; then
                fail "play: not a language of the game: $2 (it speaks $languages)"
            fi
            shift
            ;;
        *) fail "play: unknown option $1 (try --help)" ;;
        esac
        shift
    done
}

# A compiler takes up to a gigabyte, so a small machine runs fewer than it has cores.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}
