# Shared by scripts/run and scripts/test.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc)}"

configure() { # <build dir> [cmake options...]
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >/dev/null
}

configure_and_build() { # <build dir> [cmake options...]
    configure "$@"
    cmake --build "$ROOT/$1" -j "$JOBS"
}
