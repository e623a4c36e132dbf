#!/usr/bin/env bash
# Every font the suites look up by family and style comes from a package that
# scripts/setup.sh installs for the tests, so that they find it on a fresh system.
set -euo pipefail

source_dir=$1
# The faces the suites ask for (tests/dialogs/font among others), "family:style".
faces=(
    "DejaVu Sans:Book" "DejaVu Sans:Bold" "DejaVu Sans:Oblique" "DejaVu Sans:Bold Oblique"
    "Noto Sans:Regular" "Noto Sans:Italic" "Noto Sans:Bold" "Noto Sans:Bold Italic"
)

if ! command -v fc-list > /dev/null || ! command -v dpkg-query > /dev/null; then
    echo "SKIP: fontconfig or dpkg is missing"
    exit 77
fi
# The package list as the script itself spells it.
packages=$(bash -c "source <(sed -n '/^test_packages=(/,/)/p' '$source_dir/scripts/setup.sh'); echo \"\${test_packages[@]}\"")

status=0
for face in "${faces[@]}"; do
    family=${face%%:*}
    style=${face#*:}
    file=$(fc-list ":family=$family:style=$style" file | sed -n 's/: *$//p' | sort | head -1)
    if [ -z "$file" ]; then
        echo "FAIL: '$family' '$style' is not installed here" >&2
        status=1
        continue
    fi
    package=$(dpkg-query -S "$file" 2>/dev/null | head -1 | cut -d: -f1 || true)
    if [ -z "$package" ]; then
        echo "FAIL: '$family' '$style' ($file) belongs to no package" >&2
        status=1
    elif ! grep -qw -- "$package" <<< "$packages"; then
        echo "FAIL: '$family' '$style' comes from $package, which setup.sh does not install" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "PASS"
exit $status
