# Shared settings of the tools: where things are, and how Wine is run quietly and reproducibly.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_win=${LUMARO_BUILD_WIN:-$repo/build/win}
build_native=${LUMARO_BUILD_NATIVE:-$repo/build/native}
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
# No mono, no gecko, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
