#!/bin/bash
# Compiler launcher: runs the compile through the compiler cache ($1 is the cache program).
# With precompiled headers the cache needs these sloppiness settings, or it declines every file that
# includes one: the header's own macro definitions and __TIME__-like macros cannot be seen through the
# .gch, and the .gch is always newer than the compile that follows it. The checksum of the .gch itself is
# part of every file's key, so a changed header still misses.
#
# A precompiled header is looked up by its preprocessed text and by the raw text of every header it reads.
# The compiler keeps each once-only header's checksum in the .gch and includes a header whose text
# differs a second time, so a .gch built from another version of a header fails every file that includes
# that header with redefinitions. The cache's own list of the headers read last time once handed out a
# .gch that held another version of the driver's strategy header than the checkout's; the preprocessed
# text alone once handed out one whose header differed from the checkout's only in its comments, which
# preprocessing drops. So the headers are listed afresh by the preprocessor and their files hashed too.
cache=$1
shift
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
pch=
for arg; do
  case $arg in
    *.gch) pch=1 ;;
  esac
done
if [[ -n $pch ]]; then
  export CCACHE_NODIRECT=1
  # the same compile, asked only for the list of files it reads
  args=()
  skip=
  for arg; do
    if [[ -n $skip ]]; then skip=; continue; fi
    case $arg in
      -o | -MF | -MT | -MQ) skip=1; continue ;;
      -MD | -MMD | -c) continue ;;
    esac
    args+=("$arg")
  done
  list=$(mktemp)
  if "${args[@]}" -E -M -MF "$list" -o /dev/null 2>/dev/null; then
    files=$(sed -e 's/^[^:]*://' -e 's/\\$//' "$list" | tr -s ' \t' '\n\n' | grep -v '^$' | paste -sd: -)
    export CCACHE_EXTRAFILES=$files
  else
    export CCACHE_DISABLE=1  # no list: compile it afresh rather than trust a key without the headers
  fi
  rm -f "$list"
fi
exec "$cache" "$@"
