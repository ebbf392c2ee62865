#!/usr/bin/env bash
# Fails when compiled code of ours reaches long double where long double is a
# 128-bit IEEE quad done in software (wasm32): any arithmetic, comparison or
# conversion on it calls a compiler-rt routine (__addtf3, __extenddftf2,
# __lttf2 ...), and the C library's long double functions are named with an
# l (log2l, strtold ...). The objects and static libraries named must
# reference none of them. The source side of the same rule is
# long_double_check.sh.
#   no_quad_float.sh <nm program> <object or library>...   -> exit 0, or the references and exit 1
set -euo pipefail
nm="$1"; shift

quad='^__((add|sub|mul|div|neg|powi|eq|ne|lt|le|gt|ge|unord)tf[23]|(fix|fixuns)tf(si|di|ti)'
quad+='|float(un)?(si|di|ti)tf|extend(sf|df)tf2|trunctf(sf|df)2)$'
libm='^((a?(sin|cos|tan)h?|atan2|exp2?|expm1|log(2|10|1p|b)?|pow|sqrt|cbrt|fabs|fmod|remainder'
libm+='|remquo|ldexp|frexp|scalbl?n|modf|floor|ceil|trunc|l?l?round|l?l?rint|nearbyint|hypot|fma'
libm+='|fmax|fmin|fdim|copysign|nextafter|nexttoward|ilogb|erfc?|lgamma|tgamma|nan)l|strtold)$'

found=0
for file in "$@"; do
  [ -f "$file" ] || { echo "no_quad_float.sh: no file $file" >&2; exit 2; }
  # The undefined symbols, one a line (archive members' headers and blank lines dropped).
  hits="$("$nm" -u "$file" | awk 'NF && $NF !~ /:$/ {print $NF}' | sort -u |
          grep -E -e "$quad" -e "$libm" || true)"
  if [ -n "$hits" ]; then
    echo "$file:" $hits >&2
    found=1
  fi
done
if [ "$found" -ne 0 ]; then
  echo "long double computed as a software quad: compute through Extended (numeric/extended.h)" >&2
fi
exit "$found"
