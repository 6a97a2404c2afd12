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
    # Said whole, ready to paste, for whoever has to run it as root.
    local install=(apt-get install --no-install-recommends "${missing[@]}")
    local by_hand="As root (su - gets you there), run this, then $0 again:
  apt-get update && ${install[*]}"
    local sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Installing Debian packages needs root, and there is no sudo here. $by_hand"
        sudo=(sudo)
    fi
    echo "Installing Debian packages: ${missing[*]}"
    "${sudo[@]}" apt-get update && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" --yes ||
        fail "The Debian packages could not be installed. $by_hand"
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

# is_configured FOLDER SETTING: whether that build exists for this checkout and its cache holds the setting
is_configured() {
    [[ -f $1/build.ninja ]] && grep -qx "$2" "$1/CMakeCache.txt" && ! has_moved "$1"
}

# has_moved FOLDER: whether the build in that folder was made for the checkout when it stood somewhere else. It
# names the old place in every path, and its programs look for their libraries there.
has_moved() {
    [[ -f $1/CMakeCache.txt ]] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$1/CMakeCache.txt"
}

# configure FOLDER PRESET [CMAKE OPTION]...: configures that build, afresh when the checkout has moved since, which
# CMake would otherwise refuse. Every object is built again, and the compiler cache serves them all as in a new
# checkout once the precompiled headers are gone: the cache takes the old header for an input of the new one.
configure() {
    local folder=$1 preset=$2 fresh=()
    shift 2
    if has_moved "$folder"; then
        echo "The checkout has moved since $folder/ was made: configuring it again." >&2
        find "$folder" -name '*.gch' -delete
        fresh=(--fresh)
    fi
    cmake --preset "$preset" "${fresh[@]}" "$@" --log-level=WARNING
}

# What the last build of the game in build/ was made from, as of its start. ./test leaves it too, having built all.
game_stamp=build/.play-built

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

# quiet_when_idle: passes a build's output on, but says nothing of a build that did nothing. Two steps run with
# every build: the check for new or removed sources and the content builder. Their lines wait for something else to
# be said, and on a terminal the lines of progress share one line, as the build tool itself does it there.
quiet_when_idle() {
    local width=0
    [[ -t 1 ]] && width=$(tput cols 2>/dev/null || echo 80)
    awk -v width="$width" '
        function clear() { if (shown) printf "\r\033[K"; shown = 0 }
        function say(line) { clear(); print line; fflush() }
        function flush(   i) {
            for (i = 1; i <= held; i++)
                if (!width || waiting[i] !~ progress) say(waiting[i])
            held = 0
        }
        BEGIN { progress = "^\\[[0-9]+/[0-9]+\\] " }
        {
            idle = $0 ~ (progress "(Re-checking globbed directories|Building the content package)") ||
                $0 == "content: up to date"
            if (idle) waiting[++held] = $0
            else flush()
            if (width && $0 ~ progress) {
                clear()
                printf "%s", substr($0, 1, width - 1)
                shown = 1
                busy = busy || !idle
                fflush()
            } else if (!idle) {
                say($0)
            }
        }
        END { if (busy && shown) print ""; else clear() }
    '
}

# The game's options and their help, which the game is built with.
game_help=src/desktop/help.txt

# print_game_help: what the game says to --help, without a game.
print_game_help() {
    local folder help
    # Where the game keeps a profile when not told.
    if [[ ${XDG_DATA_HOME:-} == /* ]]; then
        folder=${XDG_DATA_HOME%/}/redudavuv
    elif [[ ${HOME:-} == /* ]]; then
        folder=${HOME%/}/.local/share/redudavuv
    else
        folder="none, as there is no home folder"
    fi
    help=$(<"$game_help")
    printf '%s\n' "${help//\{profile\}/"$folder"}"
}

# check_game_options OPTION...: refuses what the game would refuse, before anything is built for it.
check_game_options() {
    local languages="en zh zh-Hant ru pt de fr es pl it nl ja ko vi" line side
    local -A takes_value
    while IFS= read -r line; do
        [[ $line =~ ^\ +(--[a-z-]+)(\ [^ ]+)?\ \  ]] && takes_value[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]:+1}
    done <"$game_help"
    while (($#)); do
        [[ -v takes_value[$1] ]] || fail "play: unknown option $1 (try --help)"
        if [[ ${takes_value[$1]} ]]; then
            [[ $# -gt 1 && $2 != --* ]] || fail "play: $1 needs a value"
            if [[ $1 == --size ]]; then
                local bad_size="play: not a size such as 720x1280, each side from 120 to 8192: $2"
                [[ $2 =~ ^([0-9]{1,5})x([0-9]{1,5})$ ]] || fail "$bad_size"
                for side in "${BASH_REMATCH[@]:1}"; do
                    ((10#$side >= 120 && 10#$side <= 8192)) || fail "$bad_size"
                done
            elif [[ $1 == --language && " $languages " != *" $2 "* ]]; then
                fail "play: not a language of the game: $2 (it speaks $languages)"
            fi
            shift
        fi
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
