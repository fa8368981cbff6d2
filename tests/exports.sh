#!/usr/bin/env bash
# What the module's library shows to the outside, and what it needs from there.
set -euo pipefail
library=$1
exported=$(nm --dynamic --defined-only --demangle "$library" | cut -d' ' -f3-)

expect() {
  [[ $2 == "$3" ]] || { echo "$1: expected '$3', found '$2'"; exit 1; }
}

expect creators "$(grep -cE '^Create(TIE|BOA)' <<<"$exported")" 44
expect factories "$(grep -c '^fctCreate' <<<"$exported")" 4

classes='ZORMeasureCalculations ZORMeasureDataForCmd ZORMeasureVersionning ZORKeySetZORSiMuStUpDocument'
for class in $classes; do
  grep -q "^$class::" <<<"$exported" || expect "$class" hidden exported
done
others=$(grep -vE "^(Create(TIE|BOA)|fctCreate|([a-z -]+ (for|to) |VTT for )?(${classes// /|})\b)" <<<"$exported" || true)
expect "other symbols" "$others" ""

needed=$(readelf --dynamic "$library" | grep -oP 'NEEDED.*\[\K[^]]+')
others=$(grep -vE '^(libtorrimex_host|libstdc\+\+|libm|libc|libgcc_s|libasan|libubsan|ld-linux.*)\.so' <<<"$needed" || true)
expect "other libraries" "$others" ""
